// ChaoticMP+ in the driver's tick: the whole floor-start tick on an event
// floor (the custom definitions, the floor events, every Cds1 hook with the
// houses, the three tables filled, merged and written, the store's write
// into the game), which the driver repeats while the floor's turn counter is
// 0; and the tick at a new turn, against the base hack for the hack's own
// share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "hacks/monster/chaotic_mp/chaotic_mp.h"
#include "tick_timing.h"

namespace {

using ChaoticMp = hacks::VeyraHackChaoticMP;

constexpr std::uint8_t kType = 16;
// An event floor with the shop event possible and the deep-floor patches.
constexpr std::uint16_t kFloor = 50;

void BM_ChaoticMpFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<ChaoticMp>(bench, kType, kFloor, sim::FloorStartRun::kFirst);
}
BENCHMARK(BM_ChaoticMpFloorStartTick)->Unit(benchmark::kMicrosecond);

void BM_ChaoticMpRepeatedFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<ChaoticMp>(bench, kType, kFloor, sim::FloorStartRun::kRepeated);
}
BENCHMARK(BM_ChaoticMpRepeatedFloorStartTick)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_ChaoticMpNewTurnTick(benchmark::State& bench) {
    sim::TimeNewTurnTicks<Hack>(bench, kType, kFloor);
}
BENCHMARK_TEMPLATE(BM_ChaoticMpNewTurnTick, ChaoticMp)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChaoticMpNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
