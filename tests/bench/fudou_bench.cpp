// Fudou on a full floor 80 of a type-16 dungeon: 60 monsters of families 73-132, among them the families of its
// counters and names, and 200 items. Ticks of new turns after the floor start and a later floor start, each the
// whole frozen tick with its game reads and writes; against the class without its monster rules and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/state/fudou.h"

namespace {

using sim::MarkedFloorRun;
using Fudou = hacks::VeyraHackFudou;

constexpr auto kFudouBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kFudouBenchItems[] = {3, 29, 50, 81, 103, 130, 215, 355, 404, 192};
constexpr sim::FullFloor kFudouBenchFloor{.type = 16, .floor = 80, .monsterIds = kFudouBenchMonsters,
                                          .itemKinds = kFudouBenchItems, .wornWeapon = 37, .wornShield = 49};

template <typename Hack>
void BM_FudouNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kFudouBenchFloor, MarkedFloorRun::kNewTurns);
}
template <typename Hack>
void BM_FudouFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorLaterFloorStart<Hack>(bench, kFudouBenchFloor);
}

BENCHMARK_TEMPLATE(BM_FudouNewTurnTick, Fudou)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FudouNewTurnTick, sim::WithoutObjectRules<Fudou>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FudouNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FudouFloorStart, Fudou)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FudouFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
