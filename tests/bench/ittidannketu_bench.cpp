// IttidannketuVeryHard in the driver's tick on floor 50 of its dungeon: the
// floor start (the statuses stored and written, the tables rebuilt, texts
// and patches written) and the steady ticks that follow, in which the driver
// writes the store, against the base hack for the hack's own share;
// IttidannketuHard's floor start beside it. Then the statuses alone: the
// floor start's builder and the store's write as each tick makes it.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/data/dungeon_types.h"
#include "hacks/monster/ittidannketu_hard.h"
#include "hacks/monster/ittidannketu_very_hard.h"
#include "status_store_timing.h"
#include "tick_timing.h"

namespace {

using Hard = hacks::VeyraHackIttidannketuHard;
using VeryHard = hacks::VeyraHackIttidannketuVeryHard;

constexpr std::uint8_t kType = game::kDungeonIttidannketu;
constexpr std::uint16_t kFloor = 50;

template <typename Hack>
void BM_IttidannketuFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kFirst);
}
BENCHMARK_TEMPLATE(BM_IttidannketuFloorStartTick, VeryHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IttidannketuFloorStartTick, Hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IttidannketuFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

// The floor started and its first turn ticked, then ticks of that turn.
template <typename Hack>
void BM_IttidannketuSameTurnTick(benchmark::State& bench) {
    sim::TimeSameTurnTicks<Hack>(bench, kType, kFloor);
}
BENCHMARK_TEMPLATE(BM_IttidannketuSameTurnTick, VeryHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IttidannketuSameTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

// The driver's whole tick at each new turn.
template <typename Hack>
void BM_IttidannketuDriverNewTurnTick(benchmark::State& bench) {
    sim::TimeNewTurnTicks<Hack>(bench, kType, kFloor);
}
BENCHMARK_TEMPLATE(BM_IttidannketuDriverNewTurnTick, VeryHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IttidannketuDriverNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

// The statuses alone, on the bench game's floor.
template <typename Hack>
void BM_IttidannketuStatusBuilder(benchmark::State& bench) {
    sim::TimeStatusBuilder<Hack>(bench);
}
BENCHMARK_TEMPLATE(BM_IttidannketuStatusBuilder, VeryHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IttidannketuStatusBuilder, Hard)->Unit(benchmark::kMicrosecond);

void BM_IttidannketuStatusStoreWrite(benchmark::State& bench) { sim::TimeStatusStoreWrite<VeryHard>(bench); }
BENCHMARK(BM_IttidannketuStatusStoreWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
