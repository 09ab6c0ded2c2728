// ReadyBox on a full floor 30 of dungeon type 20: 60 monsters and 200 new
// goods of the floor (place state 80). Its floor-start tick, where every
// good becomes a ready box, a circuit or a chosen item, and the steady
// ticks after it; each the whole frozen tick with its game reads and
// writes, against the base hack on the same floor.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "hacks/ereki/ready_box.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using ReadyBox = hacks::VeyraHackReadyBox;

constexpr auto kReadyBoxBenchMonsters = sim::MonsterIdsOfFamilies(74, 132);
constexpr std::uint16_t kReadyBoxBenchItems[] = {2, 147, 191, 385, 86};

void LayReadyBoxBenchGoods(sim::Game& game) {
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        game.Mem().Set(game.Record(sim::FullFloor::kFirstItem + k) + game::ItemRecord::kPlaceState,
                       game::ItemRecord::kPlaceState80);
    }
}

constexpr sim::FullFloor kReadyBoxBenchFloor{.type = 20, .floor = 30, .monsterIds = kReadyBoxBenchMonsters,
                                             .itemKinds = kReadyBoxBenchItems, .wornWeapon = 37, .wornShield = 49,
                                             .layMore = LayReadyBoxBenchGoods};

template <typename Hack>
void BM_ReadyBoxFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kReadyBoxBenchFloor);
}

template <typename Hack>
void BM_ReadyBoxSteadyTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kReadyBoxBenchFloor, MarkedFloorRun::kSameTurn);
}

BENCHMARK_TEMPLATE(BM_ReadyBoxFloorStartTick, ReadyBox)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadyBoxFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadyBoxSteadyTick, ReadyBox)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadyBoxSteadyTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
