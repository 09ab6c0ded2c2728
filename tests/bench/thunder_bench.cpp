// Thunder on a full floor 30 of a type-15 dungeon: 60 monsters, 200 new items of the kinds its item rules change
// (weapons, shields, bracelets, staffs, scrolls, gitan). The whole frozen tick (the view, the snapshot and the
// driver's step) with its game reads and writes: ticks of new turns after the floor start, and the floor start;
// against the class without its object rules and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/special_attack/thunder.h"

namespace {

using sim::MarkedFloorRun;
using Thunder = hacks::VeyraHackThunder;

constexpr auto kThunderBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kThunderBenchItems[] = {3, 11, 44, 60, 89, 99, 105, 98, 365, 360, 208, 200, 215, 566, 100};

constexpr sim::FullFloor kThunderBenchFullFloor{.type = 15, .floor = 30, .monsterIds = kThunderBenchMonsters,
                                                .itemKinds = kThunderBenchItems, .wornWeapon = 3, .wornShield = 44};

template <typename Hack>
void BM_ThunderNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kThunderBenchFullFloor, MarkedFloorRun::kNewTurns);
}

template <typename Hack>
void BM_ThunderFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kThunderBenchFullFloor);
}

BENCHMARK_TEMPLATE(BM_ThunderNewTurnTick, Thunder)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ThunderNewTurnTick, sim::WithoutObjectRules<Thunder>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ThunderNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ThunderFloorStartTick, Thunder)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ThunderFloorStartTick, sim::WithoutObjectRules<Thunder>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ThunderFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
