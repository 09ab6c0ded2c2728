// HardHealing and Yokukiki on a full floor 30 of a type-15 dungeon: 60 monsters, 200 new items (weapons and shields
// holding the regeneration seals, bracelets). New-turn ticks after the floor start and later floor starts, each the
// whole frozen tick with its game reads and writes; against the classes without their object rules and the base
// hack on the same floor.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/state/hard_healing.h"
#include "hacks/state/yokukiki.h"

namespace {

using hacks::VeyraHackHardHealing;
using hacks::VeyraHackYokukiki;
using sim::MarkedFloorRun;

constexpr auto kHealingBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kHealingBenchItems[] = {3, 29, 50, 66, 87, 94, 100, 109, 157, 162, 388, 392};
constexpr std::uint16_t kHealingBenchSealedKinds[] = {3, 29, 50, 66};
constexpr std::uint8_t kHealingBenchSeals[] = {39, 38, 83, 82, 5};

constexpr sim::FullFloor kHealingBenchFloor{.type = 15, .floor = 30, .monsterIds = kHealingBenchMonsters,
                                            .itemKinds = kHealingBenchItems, .wornWeapon = 3, .wornShield = 50,
                                            .sealedWeaponKinds = kHealingBenchSealedKinds,
                                            .weaponSeals = kHealingBenchSeals};

template <typename Hack>
void BM_HealingNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kHealingBenchFloor, MarkedFloorRun::kNewTurns);
}

template <typename Hack>
void BM_HealingFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorLaterFloorStart<Hack>(bench, kHealingBenchFloor);
}

BENCHMARK_TEMPLATE(BM_HealingNewTurnTick, VeyraHackHardHealing)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HealingNewTurnTick, sim::WithoutObjectRules<VeyraHackHardHealing>)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HealingNewTurnTick, VeyraHackYokukiki)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HealingNewTurnTick, sim::WithoutObjectRules<VeyraHackYokukiki>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HealingNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HealingFloorStartTick, VeyraHackHardHealing)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HealingFloorStartTick, VeyraHackYokukiki)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_HealingFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
