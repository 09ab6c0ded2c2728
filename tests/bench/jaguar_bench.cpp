// Jaguar2 on a full floor 47 of a type-16 dungeon (60 monsters, its changed
// types among them, and 200 items): ticks of the same turn and of new turns
// after the floor start, against the class with the base's object hooks;
// and the floor-start tick of the hack just selected.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/reproduce/jaguar2.h"
#include "tick_timing.h"

namespace {

using sim::MarkedFloorRun;

constexpr std::uint32_t kJaguar2BenchMonsters[] = {298, 299, 300, 199, 208, 247, 248, 268, 200, 285};
constexpr std::uint16_t kJaguar2BenchItems[] = {1, 45, 108, 162, 394, 147, 191, 352, 389};
constexpr sim::FullFloor kJaguar2BenchFloor{.type = 16, .floor = 47, .monsterIds = kJaguar2BenchMonsters,
                                            .itemKinds = kJaguar2BenchItems, .wornWeapon = 3, .wornShield = 48};

template <typename Hack, MarkedFloorRun run>
void BM_Jaguar2Tick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kJaguar2BenchFloor, run);
}

template <typename Hack>
void BM_Jaguar2FloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kJaguar2BenchFloor);
}

using Jaguar2 = hacks::VeyraHackJaguar2;

BENCHMARK_TEMPLATE(BM_Jaguar2Tick, Jaguar2, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Jaguar2Tick, sim::WithoutObjectRules<Jaguar2>, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Jaguar2Tick, Jaguar2, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Jaguar2Tick, sim::WithoutObjectRules<Jaguar2>, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Jaguar2FloorStart, Jaguar2)->Unit(benchmark::kMicrosecond);

}  // namespace
