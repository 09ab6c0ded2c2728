// The Ittidannketu hacks' tables in the driver's tick on floor 47 of their
// dungeon: the first floor-start tick after the menu selects the hack (the
// house support kinds and the monster, trap and item tables built, the
// section-7 rows and the houses written, the tables written), and the
// floor-start ticks that follow while the turn counter is 0 (the tables
// built already, written again), against the base hack for the hack's own
// share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/data/dungeon_types.h"
#include "hacks/monster/ittidannketu_hard.h"
#include "hacks/monster/ittidannketu_very_hard.h"
#include "tick_timing.h"

namespace {

using Hard = hacks::VeyraHackIttidannketuHard;
using VeryHard = hacks::VeyraHackIttidannketuVeryHard;

constexpr std::uint8_t kType = game::kDungeonIttidannketu;
constexpr std::uint16_t kFloor = 47;

template <typename Hack>
void BM_IttidannketuFirstFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kFirst);
}
BENCHMARK_TEMPLATE(BM_IttidannketuFirstFloorStartTick, VeryHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IttidannketuFirstFloorStartTick, Hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IttidannketuFirstFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_IttidannketuLaterFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kRepeated);
}
BENCHMARK_TEMPLATE(BM_IttidannketuLaterFloorStartTick, VeryHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IttidannketuLaterFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
