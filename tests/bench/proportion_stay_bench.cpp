// ProportionToFloor and StayFloor on a full floor 45 of a type-23 dungeon:
// 60 monsters of families 73-132, 200 new items among which weapons,
// shields and staffs, and 40 loose weapons holding seal 51. The floor start
// as the first tick after the menu selects each class, then ticks of the
// same turn and of new turns once the floor's monsters are marked; each the
// whole frozen tick with its game reads and writes, against the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/floor/proportion_to_floor.h"
#include "hacks/floor/stay_floor.h"
#include "support/sim_game_builder.h"
#include "tick_timing.h"

namespace {

using sim::MarkedFloorRun;

constexpr auto kProportionStayMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kProportionStayItems[] = {3, 9, 29, 46, 50, 81, 129, 146, 173, 191, 351, 360, 390, 566};
constexpr std::uint16_t kProportionStaySealedWeapons[] = {1, 3, 13, 24};
constexpr std::uint8_t kProportionStaySeals[] = {51, 4, 51, 7, 11};

constexpr sim::FullFloor kProportionStayFloor{.type = 23, .floor = 45, .monsterIds = kProportionStayMonsters,
                                              .itemKinds = kProportionStayItems, .wornWeapon = 3,
                                              .wornShield = 46, .sealedWeaponKinds = kProportionStaySealedWeapons,
                                              .weaponSeals = kProportionStaySeals};

template <typename Hack>
void BM_ProportionStayFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kProportionStayFloor);
}

template <typename Hack, MarkedFloorRun run>
void BM_ProportionStayTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kProportionStayFloor, run);
}

BENCHMARK_TEMPLATE(BM_ProportionStayFloorStart, hacks::VeyraHackProportionToFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ProportionStayFloorStart, hacks::VeyraHackStayFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ProportionStayFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ProportionStayTick, hacks::VeyraHackProportionToFloor, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ProportionStayTick, hacks::VeyraHackStayFloor, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ProportionStayTick, hack::VeyraHack, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ProportionStayTick, hacks::VeyraHackProportionToFloor, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ProportionStayTick, hacks::VeyraHackStayFloor, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ProportionStayTick, hack::VeyraHack, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
