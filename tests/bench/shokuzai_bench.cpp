// Shokuzai on a full floor 60 of a type-15 dungeon: 60 monsters, 200 new items of kinds it redraws or keeps, a
// worn weapon and shield. The floor start (every item compared), and ticks of new turns with a kill on each that
// costs the hero a level, each the whole frozen tick with its game reads and writes, against the class without
// its object rules and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "hacks/escape/shokuzai.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using Shokuzai = hacks::VeyraHackShokuzai;

constexpr auto kShokuzaiBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
// Replaced kinds, and the kept shields, special weapon, rice ball, book, arrow and status grass.
constexpr std::uint16_t kShokuzaiBenchItems[] = {2, 45, 60, 9, 80, 176, 173, 191, 352, 387, 150, 306, 129};
constexpr sim::FullFloor kShokuzaiBenchFullFloor{.type = 15, .floor = 60, .monsterIds = kShokuzaiBenchMonsters,
                                                 .itemKinds = kShokuzaiBenchItems, .wornWeapon = 36,
                                                 .wornShield = 73};

using ShokuzaiWithoutObjectRules = sim::WithoutObjectRules<Shokuzai>;

// A kill at each new turn, the hero high enough that it costs a level.
constexpr std::uint16_t kBenchHeroLevel = 50;

void KillOne(sim::Game& game) {
    const std::uint16_t kills = game.Mem().Get(game.ObjTable() + game::GameWorkArea::kKilledCount);
    game.SetWorkArea(game::GameWorkArea::kKilledCount, kills + 1);
    game.Mem().Set(game.Record(game::ObjTable::kHeroRecord) + game::CharaRecord::kLevel, kBenchHeroLevel);
}

template <typename Hack>
void BM_ShokuzaiFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kShokuzaiBenchFullFloor);
}
template <typename Hack>
void BM_ShokuzaiNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kShokuzaiBenchFullFloor, MarkedFloorRun::kNewTurns, KillOne);
}

BENCHMARK_TEMPLATE(BM_ShokuzaiFloorStart, Shokuzai)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShokuzaiFloorStart, ShokuzaiWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShokuzaiFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShokuzaiNewTurnTick, Shokuzai)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShokuzaiNewTurnTick, ShokuzaiWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShokuzaiNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
