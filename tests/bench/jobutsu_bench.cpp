// Jobutsu on a full floor 30 of a type-15 dungeon: 60 monsters of families 73-132 (among them the held-item
// exchange's 89 and 121), 200 items of the kinds its item rules change and others. The floor start and ticks of
// new turns, each the whole frozen tick with its game reads and writes, against the class without its object
// rules and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/escape/jobutsu.h"

namespace {

using sim::MarkedFloorRun;
using Jobutsu = hacks::VeyraHackJobutsu;

constexpr auto kJobutsuBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
// Rice balls, revival grass, weeds, other grasses, staffs and others.
constexpr std::uint16_t kJobutsuBenchItems[] = {148, 162, 178, 160, 352, 360, 202, 2, 50, 129, 388, 192};
constexpr sim::FullFloor kJobutsuBenchFullFloor{.type = 15, .floor = 30, .monsterIds = kJobutsuBenchMonsters,
                                                .itemKinds = kJobutsuBenchItems, .wornWeapon = 19,
                                                .wornShield = 49};

using JobutsuWithoutObjectRules = sim::WithoutObjectRules<Jobutsu>;

template <typename Hack>
void BM_JobutsuFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kJobutsuBenchFullFloor);
}
template <typename Hack>
void BM_JobutsuNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kJobutsuBenchFullFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_JobutsuFloorStart, Jobutsu)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JobutsuFloorStart, JobutsuWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JobutsuFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JobutsuNewTurnTick, Jobutsu)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JobutsuNewTurnTick, JobutsuWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_JobutsuNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
