// SpecialSynthesisPlus3 on a full floor 20 of a type-15 dungeon: 60 monsters
// of the families its strengths name among others, 200 items with Ereki boxes
// of kind 546 and staffs of kind 371 among them, and 40 loose weapons and
// shields carrying seals that no recipe names, so that every rule of both
// tables is tried on each of them. The floor's start as the menu selects the
// hack, and ticks at each new turn after it, each the whole frozen tick with
// its game reads and writes; against the class with the base's object hooks
// and the base hack on the same floor for the hack's own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "hacks/synthesis/special_synthesis_plus3.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using Plus3 = hacks::VeyraHackSpecialSynthesisPlus3;

constexpr auto kPlus3BenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kPlus3BenchItems[] = {1, 46, 546, 371, 81, 129, 146, 157, 191, 220, 390, 566};
constexpr std::uint16_t kPlus3BenchSealedKinds[] = {1, 46, 3, 72, 38, 61};
// Seals that no rule of either table names.
constexpr std::uint8_t kPlus3BenchSeals[] = {3, 9, 18, 24, 3, 9};

// The sealed weapons and shields as the pass has stamped them: old items, kept.
void StampPlus3BenchSealed(sim::Game& game) {
    using game::ItemRecord;
    for (std::uint32_t k = 0; k < sim::FullFloor::kSealedWeaponCount; ++k) {
        const std::uint16_t kind = kPlus3BenchSealedKinds[k % std::size(kPlus3BenchSealedKinds)];
        game.Item(sim::FullFloor::kFirstSealedWeapon + k)
            .Set(ItemRecord::kKindStamp, kind)
            .Set(ItemRecord::kKindStampCopy, kind);
    }
}

constexpr sim::FullFloor kPlus3BenchFullFloor{.type = 15, .floor = 20,
                                              .monsterIds = kPlus3BenchMonsters, .itemKinds = kPlus3BenchItems,
                                              .wornWeapon = 1, .wornShield = 46,
                                              .sealedWeaponKinds = kPlus3BenchSealedKinds,
                                              .weaponSeals = kPlus3BenchSeals,
                                              .layMore = StampPlus3BenchSealed};

template <typename Hack>
void BM_SpecialSynthesisPlus3Tick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kPlus3BenchFullFloor, MarkedFloorRun::kNewTurns);
}

template <typename Hack>
void BM_SpecialSynthesisPlus3FloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kPlus3BenchFullFloor);
}

BENCHMARK_TEMPLATE(BM_SpecialSynthesisPlus3Tick, Plus3)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SpecialSynthesisPlus3Tick, sim::WithoutObjectRules<Plus3>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SpecialSynthesisPlus3Tick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SpecialSynthesisPlus3FloorStart, Plus3)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SpecialSynthesisPlus3FloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
