// ChangeLoop and BunretsuNoTsubo+ on a full floor 57 of a type-18 dungeon:
// 60 monsters and 200 items, half carried, half former ンドゥバ on the floor
// (ChangeLoop) or shop goods (BunretsuNoTsubo+). ChangeLoop's new-turn tick,
// with the items stamped or all of them new again each turn; BunretsuNoTsubo+'s
// floor-start tick. Each the whole frozen tick with its game reads and writes,
// against the base hack on the same floor.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "hacks/item/bunretsu_no_tsubo.h"
#include "hacks/item/change_loop.h"
#include "support/sim_game_builder.h"

namespace {

using ChangeLoop = hacks::VeyraHackChangeLoop;
using Bunretsu = hacks::VeyraHackBunretsuNoTsubo;
using game::ItemRecord;

constexpr auto kChangeLoopBenchMonsters = sim::MonsterIdsOfFamilies(76, 132);
constexpr std::uint16_t kChangeLoopBenchItems[] = {2, 31, 50, 83, 103, 129, 146, 157, 191, 220, 365, 390, 396, 403};
constexpr std::uint16_t kChangeLoopBenchNdoba = 569;

// Every other item of the floor in place `place`.
template <std::uint8_t place>
void LayEveryOtherItemIn(sim::Game& game) {
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; k += 2) {
        game.Mem().Set(game.Record(sim::FullFloor::kFirstItem + k) + ItemRecord::kPlaceState, place);
    }
}

// The floor's items new again: the carried ones unstamped, the others former ンドゥバ.
void RenewChangeLoopItems(sim::Game& game) {
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        const game::GameAddress item = game.Record(sim::FullFloor::kFirstItem + k);
        game.Mem().Set(item + ItemRecord::kKindStamp, 0);
        game.Mem().Set(item + ItemRecord::kKindStampCopy, kChangeLoopBenchNdoba);
    }
}

void LayChangeLoopFloor(sim::Game& game) {
    LayEveryOtherItemIn<ItemRecord::kPlaceState0>(game);
    RenewChangeLoopItems(game);
}

void LayBunretsuFloor(sim::Game& game) {
    LayEveryOtherItemIn<ItemRecord::kPlaceState80>(game);
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 1);
}

constexpr sim::FullFloor kChangeLoopBenchFloor{.type = 18, .floor = 57,
                                               .monsterIds = kChangeLoopBenchMonsters,
                                               .itemKinds = kChangeLoopBenchItems,
                                               .wornWeapon = 37, .wornShield = 49, .layMore = LayChangeLoopFloor};
constexpr sim::FullFloor kBunretsuBenchFloor{.type = 18, .floor = 57,
                                             .monsterIds = kChangeLoopBenchMonsters,
                                             .itemKinds = kChangeLoopBenchItems,
                                             .wornWeapon = 37, .wornShield = 49, .layMore = LayBunretsuFloor};

enum class ChangeLoopItems : std::uint8_t { kStamped, kNewEachTurn };
template <typename Hack, ChangeLoopItems items>
void BM_ChangeLoopNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kChangeLoopBenchFloor, sim::MarkedFloorRun::kNewTurns,
                                        items == ChangeLoopItems::kNewEachTurn ? RenewChangeLoopItems : nullptr);
}

template <typename Hack>
void BM_BunretsuNoTsuboFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kBunretsuBenchFloor);
}

BENCHMARK_TEMPLATE(BM_ChangeLoopNewTurnTick, ChangeLoop, ChangeLoopItems::kStamped)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChangeLoopNewTurnTick, ChangeLoop, ChangeLoopItems::kNewEachTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChangeLoopNewTurnTick, hack::VeyraHack, ChangeLoopItems::kNewEachTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BunretsuNoTsuboFloorStartTick, Bunretsu)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BunretsuNoTsuboFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
