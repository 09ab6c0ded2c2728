// Freezer2 on a full floor 20 of a type-16 dungeon: 60 monsters, 200 new
// items. Its floor-start tick, ticks of one turn, and ticks of new turns on
// which the worn weapon changes too (the scripts rewritten), each the whole
// frozen tick with its game reads and writes; against the base hack on the
// same floor for Freezer2's own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "hacks/special_attack/freezer2.h"
#include "support/sim_game_builder.h"

namespace {

using Freezer2 = hacks::VeyraHackFreezer2;
using sim::MarkedFloorRun;

constexpr auto kFreezer2BenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kFreezer2BenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 191, 220, 351, 390, 399, 566};
// The worn weapon goes from one kind to the other at every new turn.
constexpr std::uint16_t kFreezer2BenchWeapons[] = {31, 37};

constexpr sim::FullFloor kFreezer2BenchFloor{.type = 16, .floor = 20, .monsterIds = kFreezer2BenchMonsters,
                                             .itemKinds = kFreezer2BenchItems, .wornWeapon = 31, .wornShield = 76};

void Freezer2BenchChangeWeapon(sim::Game& game) {
    const game::GameAddress weapon = game.Record(sim::FullFloor::kFirstWorn) + game::ItemRecord::kKind.Offset();
    const bool first = game.Mem().U16(weapon) == kFreezer2BenchWeapons[0];
    game.Mem().SetU16(weapon, kFreezer2BenchWeapons[first ? 1 : 0]);
}

template <typename Hack>
void BM_Freezer2FloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kFreezer2BenchFloor);
}

template <typename Hack>
void BM_Freezer2SameTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kFreezer2BenchFloor, MarkedFloorRun::kSameTurn);
}

template <typename Hack>
void BM_Freezer2NewTurnWithChangedWeapon(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kFreezer2BenchFloor, MarkedFloorRun::kNewTurns,
                                        Freezer2BenchChangeWeapon);
}

BENCHMARK_TEMPLATE(BM_Freezer2FloorStart, Freezer2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Freezer2FloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Freezer2SameTurn, Freezer2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Freezer2SameTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Freezer2NewTurnWithChangedWeapon, Freezer2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Freezer2NewTurnWithChangedWeapon, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
