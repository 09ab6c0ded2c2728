// The Fire hacks on a full floor 30 of a type-15 dungeon: 60 monsters of the families their rules change, 200 items
// of the kinds their item rules change. The whole frozen tick (the view, the snapshot and the driver's step) with
// its game reads and writes: ticks of new turns after the floor start, and the floor start; against the class
// without its object rules and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/special_attack/fire.h"
#include "hacks/special_attack/fire2.h"

namespace {

using sim::MarkedFloorRun;
using Fire = hacks::VeyraHackFire;
using Fire2 = hacks::VeyraHackFire2;

constexpr auto kFireBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kFireBenchItems[] = {208, 212, 224, 352, 364, 365, 30, 277, 105, 100, 3, 50};

constexpr sim::FullFloor kFireBenchFullFloor{.type = 15, .floor = 30, .monsterIds = kFireBenchMonsters,
                                             .itemKinds = kFireBenchItems, .wornWeapon = 3, .wornShield = 50};

template <typename Hack>
void BM_FireNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kFireBenchFullFloor, MarkedFloorRun::kNewTurns);
}

template <typename Hack>
void BM_FireFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kFireBenchFullFloor);
}

BENCHMARK_TEMPLATE(BM_FireNewTurnTick, Fire)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FireNewTurnTick, sim::WithoutObjectRules<Fire>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FireNewTurnTick, Fire2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FireNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FireFloorStartTick, Fire)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FireFloorStartTick, Fire2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FireFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
