// VeyraLoid on a full floor 92 of a type-16 dungeon: 60 monsters of families
// 73-132 and 200 new items. The floor start as the first tick after the
// menu selects the class (the floor patches and the monster table), then
// ticks at each new turn once the floor is marked (the staff draws and the
// turn rules); each the whole frozen tick with its game reads and writes,
// against the class with the base's object hooks and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/skill/veyra_loid.h"
#include "support/sim_game_builder.h"
#include "tick_timing.h"

namespace {

using sim::MarkedFloorRun;
using VeyraLoid = hacks::VeyraHackVeyraLoid;

constexpr auto kVeyraLoidBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kVeyraLoidBenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 191, 220, 351, 390, 566, 610};

constexpr sim::FullFloor kVeyraLoidBenchFloor{.type = 16, .floor = 92, .monsterIds = kVeyraLoidBenchMonsters,
                                              .itemKinds = kVeyraLoidBenchItems, .wornWeapon = 37,
                                              .wornShield = 49};

template <typename Hack>
void BM_VeyraLoidMonstersFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kVeyraLoidBenchFloor);
}

template <typename Hack>
void BM_VeyraLoidMonstersNewTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kVeyraLoidBenchFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_VeyraLoidMonstersFloorStart, VeyraLoid)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeyraLoidMonstersFloorStart, sim::WithoutObjectRules<VeyraLoid>)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeyraLoidMonstersFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeyraLoidMonstersNewTurn, VeyraLoid)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeyraLoidMonstersNewTurn, sim::WithoutObjectRules<VeyraLoid>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeyraLoidMonstersNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
