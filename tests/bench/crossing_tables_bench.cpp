// CrossingMonsters2's appearance tables in the driver's tick on floor 93 of
// a type-16 dungeon: the first floor start after the menu selects it (its
// monster table of 390 rows and its trap table built, merged and written,
// with the rest of its floor start), a later floor start (the tables kept,
// their floor's rows written again), against the base hack for the hack's
// own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "hacks/monster/crossing_monsters2.h"
#include "tick_timing.h"

namespace {

using CrossingMonsters2 = hacks::VeyraHackCrossingMonsters2;

constexpr std::uint8_t kType = 16;
constexpr std::uint16_t kFloor = 93;

template <typename Hack>
void BM_CrossingTablesFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kFirst);
}
BENCHMARK_TEMPLATE(BM_CrossingTablesFloorStartTick, CrossingMonsters2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_CrossingTablesFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_CrossingTablesLaterFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kRepeated);
}
BENCHMARK_TEMPLATE(BM_CrossingTablesLaterFloorStartTick, CrossingMonsters2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_CrossingTablesLaterFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
