// PerikanFree on a full floor 50 of a type-16 dungeon whose monsters include
// tengu, ninjas and Perikans: the floor-start tick (the routine by floor
// band, the tengu statuses, the tables and the first pass) and ticks of new
// turns after it, each the whole frozen tick with its game reads and writes,
// against the class with the base's object hooks and the base hack on the
// same floor.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/synthesis/perikan_free.h"

namespace {

using sim::MarkedFloorRun;
using PerikanFree = hacks::VeyraHackPerikanFree;

// Tengu, Perikans and ninjas of every level, and two others.
constexpr std::uint32_t kPerikanFreeBenchMonsters[] = {243, 244, 245, 301, 302, 303, 304, 305, 306, 307, 200, 181};
constexpr std::uint16_t kPerikanFreeBenchItems[] = {3, 29, 50, 81, 146, 157, 191, 359, 363, 364, 367, 372, 390, 566};

constexpr sim::FullFloor kPerikanFreeBenchFloor{.type = 16, .floor = 50,
                                                .monsterIds = kPerikanFreeBenchMonsters,
                                                .itemKinds = kPerikanFreeBenchItems,
                                                .wornWeapon = 2, .wornShield = 49};

template <typename Hack>
void BM_PerikanFreeFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kPerikanFreeBenchFloor);
}

template <typename Hack>
void BM_PerikanFreeNewTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kPerikanFreeBenchFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_PerikanFreeFloorStart, PerikanFree)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PerikanFreeFloorStart, sim::WithoutObjectRules<PerikanFree>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PerikanFreeFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PerikanFreeNewTurn, PerikanFree)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PerikanFreeNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
