// GrassOnly and GrassOnlyHard on a full floor 30 of a type-15 dungeon: 60 monsters (the shopkeepers among them),
// 200 items with arrows and grasses. Ticks of new turns (the technique rule runs on each) and the floor start of a
// later floor (weights, pop tables, drops), each the whole frozen tick with its game reads and writes; against the
// class with the base's object hooks and the base hack for the rules' own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/state/grass_only.h"
#include "hacks/state/grass_only_hard.h"

namespace {

using sim::MarkedFloorRun;
using hacks::VeyraHackGrassOnly;
using hacks::VeyraHackGrassOnlyHard;

constexpr auto kGrassBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kGrassBenchItems[] = {129, 130, 134, 157, 162, 170, 178, 186, 2, 50, 191, 352};
constexpr sim::FullFloor kGrassBenchFullFloor{.type = 15, .floor = 30, .monsterIds = kGrassBenchMonsters,
                                              .itemKinds = kGrassBenchItems, .wornWeapon = 37, .wornShield = 49};

template <typename Hack>
void BM_GrassOnlyNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicksAsCurrent<Hack>(bench, kGrassBenchFullFloor, MarkedFloorRun::kNewTurns);
}

template <typename Hack>
void BM_GrassOnlyFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorLaterFloorStart<Hack>(bench, kGrassBenchFullFloor);
}

BENCHMARK_TEMPLATE(BM_GrassOnlyNewTurnTick, VeyraHackGrassOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GrassOnlyNewTurnTick, VeyraHackGrassOnlyHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GrassOnlyNewTurnTick, sim::WithoutObjectRules<VeyraHackGrassOnlyHard>)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GrassOnlyNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GrassOnlyFloorStartTick, VeyraHackGrassOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GrassOnlyFloorStartTick, VeyraHackGrassOnlyHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GrassOnlyFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
