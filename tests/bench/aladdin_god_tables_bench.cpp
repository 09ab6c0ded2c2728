// ArajinGod and ArajinGodUnforgivable on a full floor 50 of a type-16
// dungeon: 60 monsters of families 73-132 and 200 items. The floor start
// (patches, rows, statuses, houses and the three appearance tables) as the
// first tick after the menu selects each class, the whole frozen tick with
// its game reads and writes, against the base hack on the same floor.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/item/aladdin_god.h"
#include "hacks/item/aladdin_god_unforgivable.h"
#include "support/sim_game_builder.h"
#include "tick_timing.h"

namespace {

constexpr auto kGenieBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kGenieBenchItems[] = {3, 46, 81, 87, 103, 147, 162, 176, 191, 200, 351, 388, 400, 566};

constexpr sim::FullFloor kGenieBenchFullFloor{.type = 16, .floor = 50,
                                              .monsterIds = kGenieBenchMonsters,
                                              .itemKinds = kGenieBenchItems,
                                              .wornWeapon = 3, .wornShield = 46};

template <typename Hack>
void BM_AladdinGodFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kGenieBenchFullFloor);
}

BENCHMARK_TEMPLATE(BM_AladdinGodFloorStart, hacks::VeyraHackAladdinGod)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AladdinGodFloorStart, hacks::VeyraHackAladdinGodUnforgivable)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AladdinGodFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
