// BubbleBurst on a full floor 30 of a type-16 dungeon: 60 monsters, 200
// items, and inventory rows among which two pots of ten. Ticks of the same
// turn and of new turns (the item and monster tables, the patches and the
// 158 drop rates rebuilt), each the whole frozen tick with its game reads and
// writes; against the class with the base's object hooks and the base hack on
// the same floor for BubbleBurst's own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "hacks/floor/bubble_burst.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using BubbleBurst = hacks::VeyraHackBubbleBurst;

constexpr auto kBubbleBenchMonsters = sim::MonsterIdsOfFamilies(76, 132);
constexpr std::uint16_t kBubbleBenchItems[] = {3, 27, 50, 64, 81, 103, 129, 147, 150, 157, 191, 220, 351, 390};

// Inventory rows 2 to 19 after the worn weapon and shield; rows 2 and 3 are
// pots of ten holding cursed scrolls and bracelets.
constexpr std::uint32_t kBubbleBenchFirstRow = 2;
constexpr std::uint32_t kBubbleBenchRows = 20;
constexpr std::uint32_t kBubbleBenchFirstRowItem = 402;
constexpr std::uint32_t kBubbleBenchFirstContent = 440;
constexpr std::uint32_t kBubbleBenchPotRows = 2;
constexpr std::uint32_t kBubbleBenchPotSize = 10;
constexpr std::uint16_t kBubbleBenchPot = 390;
constexpr std::uint16_t kBubbleBenchContentKinds[] = {200, 90};
constexpr std::uint16_t kBubbleBenchRowKinds[] = {146, 157, 191, 220, 351, 81, 129};

void LayBubbleInventory(sim::Game& game) {
    using game::ItemRecord;
    for (std::uint32_t row = kBubbleBenchFirstRow; row < kBubbleBenchRows; ++row) {
        const std::uint32_t index = kBubbleBenchFirstRowItem + row - kBubbleBenchFirstRow;
        const bool pot = row < kBubbleBenchFirstRow + kBubbleBenchPotRows;
        sim::ItemBuilder item =
            game.Item(index).Kind(pot ? kBubbleBenchPot : kBubbleBenchRowKinds[row % std::size(kBubbleBenchRowKinds)]);
        item.InInventory(row);
        if (!pot) continue;
        const std::uint32_t first = kBubbleBenchFirstContent + (row - kBubbleBenchFirstRow) * kBubbleBenchPotSize;
        for (std::uint32_t k = 0; k < kBubbleBenchPotSize; ++k) {
            game.Item(first + k)
                .Kind(kBubbleBenchContentKinds[k % std::size(kBubbleBenchContentKinds)])
                .Set(ItemRecord::kFlags, ItemRecord::kFlagCursed);
        }
        const auto at = [&](std::uint32_t k) { return game.Record(first + k); };
        item.Contents({at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)});
    }
}

constexpr sim::FullFloor kBubbleBenchFullFloor{.type = 16, .floor = 30,
                                               .monsterIds = kBubbleBenchMonsters, .itemKinds = kBubbleBenchItems,
                                               .wornWeapon = 27, .wornShield = 64,
                                               .layMore = LayBubbleInventory};

template <typename Hack, MarkedFloorRun run>
void BM_BubbleBurstTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kBubbleBenchFullFloor, run);
}

BENCHMARK_TEMPLATE(BM_BubbleBurstTick, BubbleBurst, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BubbleBurstTick, hack::VeyraHack, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BubbleBurstTick, BubbleBurst, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BubbleBurstTick, sim::WithoutObjectRules<BubbleBurst>, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BubbleBurstTick, hack::VeyraHack, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
