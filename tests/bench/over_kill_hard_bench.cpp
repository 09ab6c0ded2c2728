// OverKillHard on a full floor 30 of a type-16 dungeon: 60 monsters, 200
// items, 40 loose weapons and shields with 16 seals each. Ticks of the same
// turn and of new turns, each the whole frozen tick with its game reads and
// writes; against the class with the base's object hooks and the base hack
// for OverKillHard's own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/limit/over_kill_hard.h"
#include "support/sim_game_builder.h"

namespace {

using OverKillHard = hacks::VeyraHackOverKillHard;
using sim::MarkedFloorRun;

constexpr auto kOverKillHardBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kOverKillHardBenchItems[] = {2,   8,   28,  46,  67,  89,  99,  129,
                                                     146, 160, 205, 215, 351, 397, 430, 566};
constexpr std::uint16_t kOverKillHardBenchSealed[] = {2, 3, 44, 61};
constexpr std::uint8_t kOverKillHardBenchSeals[] = {1, 2, 3, 4, 9, 10, 11, 13, 15, 18, 20, 21, 24, 25, 35, 44};

constexpr sim::FullFloor kOverKillHardBenchFloor{.type = 16, .floor = 30,
                                                 .monsterIds = kOverKillHardBenchMonsters,
                                                 .itemKinds = kOverKillHardBenchItems,
                                                 .wornWeapon = 37, .wornShield = 49,
                                                 .sealedWeaponKinds = kOverKillHardBenchSealed,
                                                 .weaponSeals = kOverKillHardBenchSeals,
                                                 .sealedItems = sim::SealedItems::kStamped};

template <typename Hack, MarkedFloorRun run>
void BM_OverKillHardTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kOverKillHardBenchFloor, run);
}

BENCHMARK_TEMPLATE(BM_OverKillHardTick, OverKillHard, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillHardTick, sim::WithoutObjectRules<OverKillHard>, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillHardTick, hack::VeyraHack, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillHardTick, OverKillHard, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillHardTick, sim::WithoutObjectRules<OverKillHard>, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillHardTick, hack::VeyraHack, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
