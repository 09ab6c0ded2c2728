// Shuffle, WaterRoute, OneRoom and OneThirdTurn on a full floor 30 of a
// type-15 dungeon: 60 monsters of families 73-132 and 200 new items among
// which water jars, staffs, flooding scrolls and grasses. The floor start
// (rows, settings, map variants or turn limits, the appearance tables and
// the pass over the new items) as the first tick after the menu selects each
// class, the whole frozen tick with its game reads and writes, against the
// base hack on the same floor.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/floor/one_room.h"
#include "hacks/floor/one_third_turn.h"
#include "hacks/floor/shuffle.h"
#include "hacks/floor/water_route.h"
#include "support/sim_game_builder.h"
#include "tick_timing.h"

namespace {

constexpr auto kRoomsBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kRoomsBenchItems[] = {3, 46, 81, 146, 176, 179, 191, 217, 351, 360, 371, 386, 390, 399};

constexpr sim::FullFloor kRoomsBenchFloor{.type = 15, .floor = 30, .monsterIds = kRoomsBenchMonsters,
                                          .itemKinds = kRoomsBenchItems, .wornWeapon = 3, .wornShield = 46};

template <typename Hack>
void BM_FloorRoomsFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kRoomsBenchFloor);
}

BENCHMARK_TEMPLATE(BM_FloorRoomsFloorStart, hacks::VeyraHackShuffle)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FloorRoomsFloorStart, hacks::VeyraHackWaterRoute)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FloorRoomsFloorStart, hacks::VeyraHackOneRoom)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FloorRoomsFloorStart, hacks::VeyraHackOneThirdTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FloorRoomsFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
