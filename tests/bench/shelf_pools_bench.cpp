// ShelfLife's floor start on a full floor 20 of a type-16 dungeon: 60
// monsters and 200 items lying on the floor, every one aged by the pass, as
// the first tick after the menu selects the class; IiItemDenai's ticks on the
// same floor with 100 weapons and shields holding sixteen seals, everything
// stamped: the steady tick of one turn and the tick of each new turn, where
// the repeated seals are looked for. The whole frozen tick with its game
// reads and writes, against the class with the base's object hooks and the
// base hack.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "hack/hack_context.h"
#include "hacks/item/ii_item_denai.h"
#include "hacks/item/shelf_life.h"
#include "support/sim_game_builder.h"
#include "tick_timing.h"

namespace {

using ShelfLife = hacks::VeyraHackShelfLife;
using IiItemDenai = hacks::VeyraHackIiItemDenai;

constexpr auto kShelfBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
// Every category that ages, every other kind a weapon or shield.
constexpr std::uint16_t kShelfBenchItems[] = {3, 129, 50, 146, 5, 160, 45, 200, 24, 360, 60, 390, 8, 85};

// The items lie on the floor; the weapons and shields hold sixteen seals,
// 飯 and 堀 among them once each.
void LayShelfItems(sim::Game& game) {
    using game::ItemRecord;
    std::array<std::uint8_t, game::kSealSlotCount> seals{};
    for (std::size_t k = 0; k < seals.size(); ++k) seals[k] = static_cast<std::uint8_t>(51 + k);
    seals.back() = 1;
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        const game::GameAddress item = game.Record(sim::FullFloor::kFirstItem + k);
        game.Mem().Set(item + ItemRecord::kPlaceState, ItemRecord::kPlaceState0);
        const std::uint16_t kind = kShelfBenchItems[k % std::size(kShelfBenchItems)];
        if (!game::IsWeaponKind(kind) && !game::IsShieldKind(kind)) continue;
        game.Mem().Set(item + ItemRecord::kSealCapacity, game::kSealSlotCount);
        game.Mem().Set(item + ItemRecord::kSealCount, game::kSealSlotCount);
        game.Mem().SetBytes(item + ItemRecord::kSealIds.Offset(), seals);
    }
}

constexpr sim::FullFloor kShelfBenchFullFloor{.type = 16, .floor = 20,
                                              .monsterIds = kShelfBenchMonsters, .itemKinds = kShelfBenchItems,
                                              .wornWeapon = 3, .wornShield = 46,
                                              .layMore = LayShelfItems};

// Selected as the menu selects it, the driver's last floor another one.
template <typename Hack>
void SelectOnNewFloor(std::optional<Hack>& hack) {
    sim::SelectAsMenu(hack);
    hack::TheHackContext().floor = 0;
}

template <typename Hack>
void BM_ShelfLifeFloorStart(benchmark::State& bench) {
    sim::OnFullFloor(kShelfBenchFullFloor, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::TimeFirstTick(bench, game, hack, SelectOnNewFloor<Hack>);
    });
}

template <typename Hack>
void BM_IiItemDenaiSteadyTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kShelfBenchFullFloor, sim::MarkedFloorRun::kSameTurn);
}

template <typename Hack>
void BM_IiItemDenaiNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kShelfBenchFullFloor, sim::MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_ShelfLifeFloorStart, ShelfLife)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShelfLifeFloorStart, sim::WithoutObjectRules<ShelfLife>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShelfLifeFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IiItemDenaiSteadyTick, IiItemDenai)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IiItemDenaiSteadyTick, sim::WithoutObjectRules<IiItemDenai>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IiItemDenaiNewTurnTick, IiItemDenai)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IiItemDenaiNewTurnTick, sim::WithoutObjectRules<IiItemDenai>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IiItemDenaiNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
