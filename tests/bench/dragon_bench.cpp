// Ponto2Hard on a full floor 20 of a type-16 dungeon: 60 monsters, 200 new items among them Ereki boxes, the
// weapon, shield, staff, scroll and rice ball it converts, and the inventory record the pass hands to its starting
// boxes. The floor-start tick, ticks of the same turn and of new turns, each the whole frozen tick with its game
// reads and writes; against the class with the base's object hooks and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/obj_table.h"
#include "hacks/escape/dragon/ponto2_hard.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using Ponto2Hard = hacks::VeyraHackPonto2Hard;

constexpr auto kDragonBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kDragonBenchItems[] = {447, 449, 35, 60, 358, 197, 148, 3, 129, 220};

// The hero's inventory record as the game types it.
void MarkDragonBenchInventory(sim::Game& game) {
    game.Mem().SetU8(game.Record(game::ObjTable::kHeroInventoryRecord), game::ObjType::kInventoryPoint);
}

constexpr sim::FullFloor kDragonBenchFloor{.type = 16, .floor = 20, .monsterIds = kDragonBenchMonsters,
                                           .itemKinds = kDragonBenchItems, .wornWeapon = 37, .wornShield = 49,
                                           .layMore = MarkDragonBenchInventory};

template <typename Hack>
void BM_DragonFirstTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kDragonBenchFloor);
}

template <typename Hack, MarkedFloorRun run>
void BM_DragonTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kDragonBenchFloor, run);
}

BENCHMARK_TEMPLATE(BM_DragonFirstTick, Ponto2Hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DragonFirstTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DragonTick, Ponto2Hard, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DragonTick, sim::WithoutObjectRules<Ponto2Hard>, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DragonTick, hack::VeyraHack, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DragonTick, Ponto2Hard, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DragonTick, sim::WithoutObjectRules<Ponto2Hard>, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DragonTick, hack::VeyraHack, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
