// ArajinGod and ArajinGodUnforgivable on a full floor 55 of a type-16
// dungeon: 60 monsters of families 73-132, 200 items, and the inventory
// holding kind-388 pots, bracelets, grass and scrolls. A tick at each new
// turn after the floor start, the whole frozen tick (the view, the snapshot
// and the driver's step) with its game reads and writes; against the class
// with the base's object hooks and the base hack for the rules' own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "full_floor_bench.h"
#include "hacks/item/aladdin_god.h"
#include "hacks/item/aladdin_god_unforgivable.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;

constexpr auto kAladdinBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kAladdinBenchItems[] = {1, 29, 50, 87, 103, 129, 150, 159, 160, 195, 351, 388, 400, 566};

// Inventory rows 2 to 19 after the worn weapon and shield.
constexpr std::uint32_t kAladdinBenchFirstRow = 2;
constexpr std::uint32_t kAladdinBenchRows = 20;
constexpr std::uint32_t kAladdinBenchFirstRowItem = 402;
constexpr std::uint16_t kAladdinBenchRowKinds[] = {388, 87, 160, 195, 162, 129, 400};

void LayAladdinInventory(sim::Game& game) {
    for (std::uint32_t row = kAladdinBenchFirstRow; row < kAladdinBenchRows; ++row) {
        game.Item(kAladdinBenchFirstRowItem + row - kAladdinBenchFirstRow)
            .Kind(kAladdinBenchRowKinds[row % std::size(kAladdinBenchRowKinds)])
            .InInventory(row);
    }
}

constexpr sim::FullFloor kAladdinBenchFullFloor{.type = 16, .floor = 55, .monsterIds = kAladdinBenchMonsters,
                                                .itemKinds = kAladdinBenchItems, .wornWeapon = 3, .wornShield = 46,
                                                .layMore = LayAladdinInventory};

template <typename Hack>
void BM_AladdinGodNewTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kAladdinBenchFullFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_AladdinGodNewTurn, hacks::VeyraHackAladdinGod)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AladdinGodNewTurn, hacks::VeyraHackAladdinGodUnforgivable)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AladdinGodNewTurn, sim::WithoutObjectRules<hacks::VeyraHackAladdinGod>)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AladdinGodNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
