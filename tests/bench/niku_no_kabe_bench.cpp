// NikuNoKabe's steady tick on a full floor 20 of a type-16 dungeon: 60
// monsters, 200 items of which 100 weapons and shields hold sixteen seals,
// every record stamped, the same turn. The whole frozen tick (the view, the
// snapshot and the driver's step) with its game reads and writes; against
// the class with the base's object hooks and the base hack on the same floor
// for NikuNoKabe's own share.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <numeric>

#include "full_floor_bench.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "hacks/floor/niku_no_kabe.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using NikuNoKabe = hacks::VeyraHackNikuNoKabe;

constexpr auto kNikuBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
// Every other kind a weapon or shield.
constexpr std::uint16_t kNikuBenchItems[] = {3, 129, 50, 146, 5, 191, 45, 351, 24, 390};

// The weapons and shields: sixteen different seals in sixteen slots, no
// base strength, so that a steady tick changes none of them.
void LayNikuSeals(sim::Game& game) {
    using game::ItemRecord;
    std::array<std::uint8_t, game::kSealSlotCount> seals{};
    std::iota(seals.begin(), seals.end(), std::uint8_t{1});
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        const std::uint16_t kind = kNikuBenchItems[k % std::size(kNikuBenchItems)];
        if (!game::IsWeaponKind(kind) && !game::IsShieldKind(kind)) continue;
        const game::GameAddress item = game.Record(sim::FullFloor::kFirstItem + k);
        game.Mem().Set(item + ItemRecord::kSealCapacity, game::kSealSlotCount);
        game.Mem().Set(item + ItemRecord::kSealCount, game::kSealSlotCount);
        game.Mem().Set(item + ItemRecord::kBaseStrength, 0);
        game.Mem().SetBytes(item + ItemRecord::kSealIds.Offset(), seals);
    }
}

constexpr sim::FullFloor kNikuBenchFullFloor{.type = 16, .floor = 20,
                                             .monsterIds = kNikuBenchMonsters, .itemKinds = kNikuBenchItems,
                                             .wornWeapon = 37, .wornShield = 49,
                                             .layMore = LayNikuSeals};

template <typename Hack>
void BM_NikuNoKabeSteadyTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kNikuBenchFullFloor, MarkedFloorRun::kSameTurn);
}

BENCHMARK_TEMPLATE(BM_NikuNoKabeSteadyTick, NikuNoKabe)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NikuNoKabeSteadyTick, sim::WithoutObjectRules<NikuNoKabe>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NikuNoKabeSteadyTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
