// InstantEreki on a full floor 12 of dungeon type 20: 60 monsters of the
// companion and enemy families, tanks among them, and 200 items of the
// floors' mix (boxes, bracelets, rice balls, circuits). The floor-start tick
// (drops, Ereki levels, patches, tables) and steady ticks of one turn, each
// the whole frozen tick with its game reads and writes; against the base
// hack on the same floor.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/ereki/instant_ereki.h"

namespace {

using sim::MarkedFloorRun;
using Instant = hacks::VeyraHackInstantEreki;

constexpr auto kInstantBenchMonsters = sim::MonsterIdsOfFamilies(17, 132);
constexpr std::uint16_t kInstantBenchItems[] = {445, 86, 147, 610, 467};

constexpr sim::FullFloor kInstantBenchFullFloor{.type = 20, .floor = 12, .monsterIds = kInstantBenchMonsters,
                                                .itemKinds = kInstantBenchItems, .wornWeapon = 37,
                                                .wornShield = 49};

template <typename Hack>
void BM_InstantErekiFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kInstantBenchFullFloor);
}

template <typename Hack>
void BM_InstantErekiTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kInstantBenchFullFloor, MarkedFloorRun::kSameTurn);
}

BENCHMARK_TEMPLATE(BM_InstantErekiFloorStartTick, Instant)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_InstantErekiFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_InstantErekiTick, Instant)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_InstantErekiTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
