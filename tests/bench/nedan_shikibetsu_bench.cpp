// NedanShikibetsu on a full floor 20 of a type-16 dungeon in pattern 1: 60
// monsters and 200 items of kinds that the pattern serves, every record of
// the table read, every item stamped and in the shop codes after the first
// ticks. Ticks of the same turn and of new turns, each the whole frozen
// tick with its game reads and writes, against the base hack on the same
// floor for the hack's own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/item/nedan_shikibetsu.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using Nedan = hacks::VeyraHackNedanShikibetsu;

constexpr auto kNedanBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
// Weapons, shields, bracelets, staffs, pots and the rice ball the pattern serves.
constexpr std::uint16_t kNedanBenchItems[] = {15,  38,  42,  43,  74,  77,  79,  111, 113, 115, 117, 119,
                                              121, 124, 127, 375, 379, 381, 385, 386, 403, 405, 407, 412, 146};
constexpr std::uint8_t kNedanBenchPattern1 = 0x02;
constexpr std::uint32_t kNedanBenchTotalTurns = 300;

void SetNedanPattern(sim::Game& game) {
    game.Mem().SetU8(game::kHigiFlags.address, kNedanBenchPattern1);
    game.SetWorkArea(game::GameWorkArea::kTotalTurns, kNedanBenchTotalTurns);
}

constexpr sim::FullFloor kNedanBenchFullFloor{.type = 16, .floor = 20, .monsterIds = kNedanBenchMonsters,
                                              .itemKinds = kNedanBenchItems, .wornWeapon = 15, .wornShield = 74,
                                              .layMore = SetNedanPattern};

template <typename Hack, MarkedFloorRun run>
void BM_NedanShikibetsuTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kNedanBenchFullFloor, run);
}

BENCHMARK_TEMPLATE(BM_NedanShikibetsuTick, Nedan, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NedanShikibetsuTick, hack::VeyraHack, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NedanShikibetsuTick, Nedan, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NedanShikibetsuTick, hack::VeyraHack, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
