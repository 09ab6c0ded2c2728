// Freezer2's ice monsters on a full floor 60 of a type-16 dungeon: 60
// monsters and 200 items, all new. The floor start (the status tables), ticks
// of the same turn and of new turns, each the whole frozen tick with its game
// reads and writes; against the class with the base's object hooks for the
// share of its own rules.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/special_attack/freezer2.h"

namespace {

using sim::MarkedFloorRun;
using Freezer2 = hacks::VeyraHackFreezer2;

constexpr auto kFreezerIceBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kFreezerIceBenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 191, 220, 351, 390, 399, 566};

constexpr sim::FullFloor kFreezerIceBenchFloor{.type = 16, .floor = 60,
                                               .monsterIds = kFreezerIceBenchMonsters,
                                               .itemKinds = kFreezerIceBenchItems, .wornWeapon = 37,
                                               .wornShield = 49};

template <typename Hack>
void BM_FreezerIceFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kFreezerIceBenchFloor);
}

template <typename Hack, MarkedFloorRun run>
void BM_FreezerIceTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kFreezerIceBenchFloor, run);
}

BENCHMARK_TEMPLATE(BM_FreezerIceFloorStart, Freezer2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FreezerIceFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FreezerIceTick, Freezer2, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FreezerIceTick, sim::WithoutObjectRules<Freezer2>, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FreezerIceTick, Freezer2, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FreezerIceTick, sim::WithoutObjectRules<Freezer2>, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
