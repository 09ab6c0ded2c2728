// GinnekoHardest's hero, item and monster hooks on a full floor 76 of a
// type-17 dungeon: 60 monsters and 200 items, all new. The pass over the new
// floor, then ticks of one turn and new-turn ticks, each the whole frozen
// tick with its game reads and writes; against the class with the base's
// object hooks and against the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/data/dungeon_types.h"
#include "hacks/trap/ginneko_hard.h"

namespace {

using sim::MarkedFloorRun;
using Hardest = hacks::VeyraHackGinnekoHardest;

// The types of the monster rules among the floor's monsters.
constexpr auto kGinnekoHooksBenchMonsters = sim::MonsterIdsOfFamilies(76, 132);
constexpr std::uint16_t kGinnekoHooksBenchItems[] = {3, 50, 89, 129, 130, 150, 157, 192, 221, 352, 364, 390, 399, 566};

constexpr sim::FullFloor kGinnekoHooksBenchFloor{.type = game::kDungeonGinneko, .floor = 76,
                                                 .monsterIds = kGinnekoHooksBenchMonsters,
                                                 .itemKinds = kGinnekoHooksBenchItems, .wornWeapon = 37,
                                                 .wornShield = 49};

template <typename Hack>
void BM_GinnekoHooksNewFloorPass(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kGinnekoHooksBenchFloor, [](Hack&) {}, sim::PassWrites::kDirect);
}

template <typename Hack, MarkedFloorRun run>
void BM_GinnekoHooksTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kGinnekoHooksBenchFloor, run);
}

BENCHMARK_TEMPLATE(BM_GinnekoHooksNewFloorPass, Hardest)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GinnekoHooksNewFloorPass, sim::WithoutObjectRules<Hardest>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GinnekoHooksNewFloorPass, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GinnekoHooksTick, Hardest, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GinnekoHooksTick, sim::WithoutObjectRules<Hardest>, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GinnekoHooksTick, hack::VeyraHack, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GinnekoHooksTick, Hardest, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GinnekoHooksTick, sim::WithoutObjectRules<Hardest>, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GinnekoHooksTick, hack::VeyraHack, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
