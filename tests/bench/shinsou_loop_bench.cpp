// ShinsouLoop on a full floor 20 of a type-16 dungeon: 60 monsters, 200
// items, a worn weapon and shield and eighteen more inventory rows. The
// floor change that renews the whole inventory with the kit (the floor
// start with it), and ticks of new turns after it, each the whole frozen
// tick with its game reads and writes; the base hack on the same floor for
// ShinsouLoop's own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <optional>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/floor/shinsou_loop.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using ShinsouLoop = hacks::VeyraHackShinsouLoop;

constexpr auto kShinsouBenchMonsters = sim::MonsterIdsOfFamilies(76, 132);
constexpr std::uint16_t kShinsouBenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 191, 220, 351, 390, 399, 566};
constexpr std::uint16_t kShinsouBenchFloor = 20;
// Inventory rows 2 to 19 after the worn weapon and shield.
constexpr std::uint32_t kShinsouBenchFirstRow = 2;
constexpr std::uint32_t kShinsouBenchRows = 20;
constexpr std::uint32_t kShinsouBenchFirstRowItem = 402;
constexpr std::uint16_t kShinsouBenchRowKinds[] = {146, 157, 191, 220, 351, 81, 129, 390};

void LayShinsouInventory(sim::Game& game) {
    for (std::uint32_t row = kShinsouBenchFirstRow; row < kShinsouBenchRows; ++row) {
        game.Item(kShinsouBenchFirstRowItem + row - kShinsouBenchFirstRow)
            .Kind(kShinsouBenchRowKinds[row % std::size(kShinsouBenchRowKinds)])
            .PlaceState(game::ItemRecord::kPlaceState16)
            .InInventory(row);
    }
}

constexpr sim::FullFloor kShinsouBenchFullFloor{.type = 16, .floor = kShinsouBenchFloor,
                                                .monsterIds = kShinsouBenchMonsters,
                                                .itemKinds = kShinsouBenchItems, .wornWeapon = 37,
                                                .wornShield = 49, .layMore = LayShinsouInventory};

// The hero arrives from the floor above: each run the game as built, the
// driver remembering floor 19 at turn 10, the floor turn counter at 1.
template <typename Hack>
void BM_ShinsouLoopKitTick(benchmark::State& bench) {
    sim::OnFullFloor(kShinsouBenchFullFloor, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 1);
        sim::TimeOverBuiltGame(
            bench, game, [&] { sim::RunTick(*hack); },
            [&] {
                hack::HackContext& context = hack::TheHackContext();
                context.floor = kShinsouBenchFloor - 1;
                context.floorNumberAtStart = kShinsouBenchFloor - 1;
                context.turn = 10;
            });
    });
}

template <typename Hack>
void BM_ShinsouLoopNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kShinsouBenchFullFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_ShinsouLoopKitTick, ShinsouLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShinsouLoopKitTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShinsouLoopNewTurnTick, ShinsouLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShinsouLoopNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
