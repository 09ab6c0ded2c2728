// Meien1/10 on a full floor 600 of the 9,999-floor dungeon: 60 monsters of
// the families 74-132 seen for the first time, 200 items. The floor start as
// the menu selects the hack (every monster given its strength and mark) and
// a tick at each new turn with every monster marked, each the whole frozen
// tick with its game reads and writes, and the first per-object pass alone;
// against the class with the base's object hooks and the base hack for the
// hack's own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/floor/meien1_10.h"
#include "tick_timing.h"

namespace {

using Meien = hacks::VeyraHackMeien1_10;

constexpr auto kMeienBenchMonsters = sim::MonsterIdsOfFamilies(74, 132);
constexpr std::uint16_t kMeienBenchItems[] = {3, 29, 50, 81, 129, 146, 157, 191, 220, 351, 390, 567, 628};

constexpr sim::FullFloor kMeienBenchFloor{.type = game::kDungeonMeien, .floor = 600,
                                          .monsterIds = kMeienBenchMonsters, .itemKinds = kMeienBenchItems,
                                          .wornWeapon = 37, .wornShield = 49};

template <typename Hack>
void BM_MeienStrengthsFloorStart(benchmark::State& bench) {
    sim::OnFullFloor(kMeienBenchFloor, [&](sim::Game& game) {
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
        game::ReadGameSnapshot();
        std::optional<Hack> hack;
        sim::TimeFirstTick(bench, game, hack, sim::SelectAsMenu<Hack>);
    });
}

// The per-object pass alone with its writes unstaged: a write per changed monster.
template <typename Hack>
void BM_MeienStrengthsFirstPass(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kMeienBenchFloor, [](Hack&) {}, sim::PassWrites::kDirect);
}

template <typename Hack>
void BM_MeienStrengthsNewTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kMeienBenchFloor, sim::MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_MeienStrengthsFloorStart, Meien)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MeienStrengthsFloorStart, sim::WithoutObjectRules<Meien>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MeienStrengthsFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MeienStrengthsFirstPass, Meien)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MeienStrengthsFirstPass, sim::WithoutObjectRules<Meien>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MeienStrengthsNewTurn, Meien)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MeienStrengthsNewTurn, sim::WithoutObjectRules<Meien>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MeienStrengthsNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
