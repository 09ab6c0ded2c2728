// PatternGame on a full floor 95 of a type-16 dungeon: 60 monsters, 200
// items, and 20 inventory rows among which two pots of ten. Ticks of new
// turns after the floor start, each the whole frozen tick (the view, the
// snapshot and the driver's step: the block state's condition checks over
// the inventory, the map and the table, the information text and the saved
// copy) with its game reads and writes; against the class with the base's
// object hooks and the base hack on the same floor for PatternGame's own
// share.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <iterator>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/floor/pattern_game.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using PatternGame = hacks::VeyraHackPatternGame;

constexpr auto kPatternBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kPatternBenchItems[] = {1, 11, 89, 102, 147, 149, 191, 214, 221, 362, 390, 566, 567};

// Inventory rows 2 to 19 after the worn weapon and shield; rows 2 and 3 are
// pots of ten.
constexpr std::uint32_t kPatternBenchFirstRow = 2;
constexpr std::uint32_t kPatternBenchRows = 20;
constexpr std::uint32_t kPatternBenchFirstRowItem = 402;
constexpr std::uint32_t kPatternBenchFirstContent = 440;
constexpr std::uint32_t kPatternBenchPotRows = 2;
constexpr std::uint32_t kPatternBenchPotSize = 10;
constexpr std::uint16_t kPatternBenchPot = 390;
constexpr std::uint16_t kPatternBenchContents[] = {11, 567, 214, 149};
constexpr std::uint16_t kPatternBenchRowKinds[] = {11, 147, 191, 221, 362, 89, 567};
constexpr std::uint16_t kPatternBenchFloor = 95;
// A drawn condition of the deep block, its block floor this floor.
constexpr std::uint8_t kPatternBenchCondition = 30;

void LayPatternInventory(sim::Game& game) {
    for (std::uint32_t row = kPatternBenchFirstRow; row < kPatternBenchRows; ++row) {
        const std::uint32_t index = kPatternBenchFirstRowItem + row - kPatternBenchFirstRow;
        const bool pot = row < kPatternBenchFirstRow + kPatternBenchPotRows;
        sim::ItemBuilder item = game.Item(index).Kind(
            pot ? kPatternBenchPot : kPatternBenchRowKinds[row % std::size(kPatternBenchRowKinds)]);
        item.InInventory(row);
        if (!pot) continue;
        const std::uint32_t first = kPatternBenchFirstContent + (row - kPatternBenchFirstRow) * kPatternBenchPotSize;
        for (std::uint32_t k = 0; k < kPatternBenchPotSize; ++k) {
            game.Item(first + k).Kind(kPatternBenchContents[k % std::size(kPatternBenchContents)]);
        }
        const auto at = [&](std::uint32_t k) { return game.Record(first + k); };
        item.Contents({at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)});
    }
    game.Mem().SetBytes(game::kHigiFlags.address,
                        std::array<std::uint8_t, 12>{kPatternBenchCondition, kPatternBenchFloor, 40, 0, 0, 0, 7});
}

constexpr sim::FullFloor kPatternBenchFullFloor{.type = 16, .floor = kPatternBenchFloor,
                                                .monsterIds = kPatternBenchMonsters, .itemKinds = kPatternBenchItems,
                                                .wornWeapon = 1, .wornShield = 49,
                                                .layMore = LayPatternInventory};

template <typename Hack>
void BM_PatternGameTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kPatternBenchFullFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_PatternGameTick, PatternGame)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PatternGameTick, sim::WithoutObjectRules<PatternGame>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PatternGameTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
