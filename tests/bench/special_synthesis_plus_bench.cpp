// SpecialSynthesisPlus on a full floor 20 of a type-15 dungeon: 60 monsters,
// 200 items and 40 loose old weapons and shields carrying seals that no
// recipe names, so that every rule of both tables is tried on each of them.
// Ticks at each new turn after the floor start, each the whole frozen tick
// with its game reads and writes; against the class with the base's object
// hooks and the base hack on the same floor for the recipes' own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/synthesis/special_synthesis_plus.h"

namespace {

using sim::MarkedFloorRun;
using Plus = hacks::VeyraHackSpecialSynthesisPlus;

constexpr auto kPlusBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kPlusBenchItems[] = {1, 46, 81, 129, 146, 157, 191, 220, 351, 390, 566};
constexpr std::uint16_t kPlusBenchSealedKinds[] = {2, 45, 5, 48, 3, 51};
// Seals that no rule of either table names.
constexpr std::uint8_t kPlusBenchSeals[] = {3, 9, 18, 24, 3, 9};

constexpr sim::FullFloor kPlusBenchFullFloor{.type = 15, .floor = 20,
                                             .monsterIds = kPlusBenchMonsters, .itemKinds = kPlusBenchItems,
                                             .wornWeapon = 1, .wornShield = 46,
                                             .sealedWeaponKinds = kPlusBenchSealedKinds,
                                             .weaponSeals = kPlusBenchSeals,
                                             .sealedItems = sim::SealedItems::kStamped};

template <typename Hack>
void BM_SpecialSynthesisPlusTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kPlusBenchFullFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_SpecialSynthesisPlusTick, Plus)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SpecialSynthesisPlusTick, sim::WithoutObjectRules<Plus>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SpecialSynthesisPlusTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
