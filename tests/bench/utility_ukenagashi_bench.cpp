// UtilityModel and UkenagashiDungeon on a full floor 11 of a type-15
// dungeon: 60 monsters of families 76-132, 200 new items among which the
// bracelets, staffs, pots and the two weapons both hacks rewrite, and 40
// loose sealed weapons. The floor start as the first tick after the menu
// selects each class, then ticks of the same turn and of new turns once the
// floor is marked; each the whole frozen tick with its game reads and
// writes, against the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/item/ukenagashi_dungeon.h"
#include "hacks/item/utility_model.h"
#include "support/sim_game_builder.h"
#include "tick_timing.h"

namespace {

using sim::MarkedFloorRun;

constexpr auto kUtilityUkenagashiMonsters = sim::MonsterIdsOfFamilies(76, 132);
constexpr std::uint16_t kUtilityUkenagashiItems[] = {3,   27,  34,  81,  97,  103, 111, 129, 146, 171,
                                                     191, 359, 367, 368, 389, 398, 390, 566};
constexpr std::uint16_t kUtilityUkenagashiSealedWeapons[] = {3, 27, 34};
constexpr std::uint8_t kUtilityUkenagashiSeals[] = {35, 7, 40};

constexpr sim::FullFloor kUtilityUkenagashiFloor{.type = 15, .floor = 11, .monsterIds = kUtilityUkenagashiMonsters,
                                                 .itemKinds = kUtilityUkenagashiItems, .wornWeapon = 27,
                                                 .wornShield = 46,
                                                 .sealedWeaponKinds = kUtilityUkenagashiSealedWeapons,
                                                 .weaponSeals = kUtilityUkenagashiSeals};

template <typename Hack>
void BM_UtilityUkenagashiFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kUtilityUkenagashiFloor);
}

template <typename Hack, MarkedFloorRun run>
void BM_UtilityUkenagashiTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kUtilityUkenagashiFloor, run);
}

BENCHMARK_TEMPLATE(BM_UtilityUkenagashiFloorStart, hacks::VeyraHackUtilityModel)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_UtilityUkenagashiFloorStart, hacks::VeyraHackUkenagashiDungeon)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_UtilityUkenagashiFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_UtilityUkenagashiTick, hacks::VeyraHackUtilityModel, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_UtilityUkenagashiTick, hacks::VeyraHackUkenagashiDungeon, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_UtilityUkenagashiTick, hack::VeyraHack, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_UtilityUkenagashiTick, hacks::VeyraHackUtilityModel, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_UtilityUkenagashiTick, hacks::VeyraHackUkenagashiDungeon, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_UtilityUkenagashiTick, hack::VeyraHack, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
