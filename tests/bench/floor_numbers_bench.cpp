// HalfFloor on a full floor 31 of type 15 (200 items among which bracelets
// and staffs), 106Floor on a full floor 95 of type 16 and FloorSugoroku on a
// full floor 40 of type 15: ticks at each new turn after the floor start,
// each the whole frozen tick (the view, the snapshot and the driver's step)
// with its game reads and writes; against the base hack on the same floor
// for the hacks' own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/floor/106_floor.h"
#include "hacks/floor/floor_sugoroku.h"
#include "hacks/floor/half_floor.h"

namespace {

using sim::MarkedFloorRun;

constexpr auto kFloorNumbersBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kFloorNumbersBenchItems[] = {3, 29, 50, 81, 85, 103, 120, 129, 146, 191,
                                                     351, 360, 371, 386, 390, 566};

constexpr sim::FullFloor kHalfFloorBenchFloor{.type = 15, .floor = 31, .monsterIds = kFloorNumbersBenchMonsters,
                                              .itemKinds = kFloorNumbersBenchItems, .wornWeapon = 37,
                                              .wornShield = 49};
constexpr sim::FullFloor k106FloorBenchFloor{.type = 16, .floor = 95, .monsterIds = kFloorNumbersBenchMonsters,
                                             .itemKinds = kFloorNumbersBenchItems, .wornWeapon = 37,
                                             .wornShield = 49};
constexpr sim::FullFloor kSugorokuBenchFloor{.type = 15, .floor = 40, .monsterIds = kFloorNumbersBenchMonsters,
                                             .itemKinds = kFloorNumbersBenchItems, .wornWeapon = 37,
                                             .wornShield = 49};

template <typename Hack>
void BM_HalfFloorTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kHalfFloorBenchFloor, MarkedFloorRun::kNewTurns);
}
template <typename Hack>
void BM_106FloorTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, k106FloorBenchFloor, MarkedFloorRun::kNewTurns);
}
template <typename Hack>
void BM_FloorSugorokuTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kSugorokuBenchFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_HalfFloorTick, hacks::VeyraHackHalfFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HalfFloorTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_106FloorTick, hacks::VeyraHack106Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_106FloorTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FloorSugorokuTick, hacks::VeyraHackFloorSugoroku)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FloorSugorokuTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
