// Freezer2 on a full floor 20 of a type-16 dungeon: 60 monsters, 200 new items among them water jars, refrigerator
// pots, bracelets and the kinds it renames, and 40 loose weapons with six seals 37 that become 火炎入道の剣. The
// floor-start tick, ticks of the same turn and of new turns, each the whole frozen tick with its game reads and
// writes; against the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/special_attack/freezer2.h"

namespace {

using sim::MarkedFloorRun;
using Freezer2 = hacks::VeyraHackFreezer2;

constexpr auto kFreezerBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kFreezerBenchItems[] = {399, 403, 90, 59, 101, 196, 150, 160, 3, 50};
constexpr std::uint16_t kFreezerBenchWeapons[] = {3};
constexpr std::uint8_t kFreezerBenchSeals[] = {37, 37, 37, 37, 37, 37};

constexpr sim::FullFloor kFreezerBenchFloor{.type = 16, .floor = 20, .monsterIds = kFreezerBenchMonsters,
                                            .itemKinds = kFreezerBenchItems, .wornWeapon = 37, .wornShield = 49,
                                            .sealedWeaponKinds = kFreezerBenchWeapons,
                                            .weaponSeals = kFreezerBenchSeals};

template <typename Hack>
void BM_FreezerSetupFirstTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kFreezerBenchFloor);
}

template <typename Hack, MarkedFloorRun run>
void BM_FreezerSetupTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kFreezerBenchFloor, run);
}

BENCHMARK_TEMPLATE(BM_FreezerSetupFirstTick, Freezer2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FreezerSetupFirstTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FreezerSetupTick, Freezer2, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FreezerSetupTick, hack::VeyraHack, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FreezerSetupTick, Freezer2, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FreezerSetupTick, hack::VeyraHack, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
