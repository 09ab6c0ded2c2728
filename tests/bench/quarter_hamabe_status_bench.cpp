// QHFrightNight's monster status work: its status builder into an emptied
// store and the store's write into the frozen game; its floor-start tick
// (the floor bytes, the patch and the statuses, about 450 keys) and its
// new-turn tick (the night patch, the pop mode and the drop of 216) on a
// deep floor, against the base hack for the hack's own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "hack/veyra_hack.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "status_store_timing.h"
#include "tick_timing.h"

namespace {

using FrightNight = hacks::VeyraHackQHFrightNight;
constexpr std::uint8_t kType = 16;
// Inside the bands of the drop and the night patches.
constexpr std::uint16_t kFloor = 95;

template <typename Hack>
void BM_QuarterHamabeStatusFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kFirst);
}

template <typename Hack>
void BM_QuarterHamabeStatusNewTurnTick(benchmark::State& bench) {
    sim::TimeNewTurnTicks<Hack>(bench, kType, kFloor);
}

void BM_QHFrightNightStatusBuilder(benchmark::State& bench) { sim::TimeStatusBuilder<FrightNight>(bench); }
void BM_QHFrightNightStatusStoreWrite(benchmark::State& bench) { sim::TimeStatusStoreWrite<FrightNight>(bench); }

BENCHMARK(BM_QHFrightNightStatusBuilder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QHFrightNightStatusStoreWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeStatusFloorStartTick, FrightNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeStatusFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeStatusNewTurnTick, FrightNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeStatusNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
