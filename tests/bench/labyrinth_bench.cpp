// Labyrinth on a full floor 49 of a type-18 dungeon, a floor of 黄金タウロス:
// 60 monsters of families 73-132 and 200 items. The floor start as the first
// tick after the menu selects the class, and ticks at each new turn (the
// herb drops of every enemy status rebuilt), each the whole frozen tick with
// its game reads and writes, against the base hack on the same floor.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/floor/labyrinth.h"
#include "support/sim_game_builder.h"
#include "tick_timing.h"

namespace {

using Labyrinth = hacks::VeyraHackLabyrinth;

constexpr auto kLabyrinthBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kLabyrinthBenchItems[] = {3, 46, 81, 87, 103, 147, 162, 176, 191, 200, 351, 388, 400, 566};

constexpr sim::FullFloor kLabyrinthBenchFullFloor{.type = 18, .floor = 49,
                                                  .monsterIds = kLabyrinthBenchMonsters,
                                                  .itemKinds = kLabyrinthBenchItems,
                                                  .wornWeapon = 3, .wornShield = 46};

template <typename Hack>
void BM_LabyrinthFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kLabyrinthBenchFullFloor);
}

template <typename Hack>
void BM_LabyrinthNewTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kLabyrinthBenchFullFloor, sim::MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_LabyrinthFloorStart, Labyrinth)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LabyrinthFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LabyrinthNewTurn, Labyrinth)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LabyrinthNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
