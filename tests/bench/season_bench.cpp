// Season on a full winter floor 20 of a type-16 dungeon: 60 monsters, 200
// items, and 20 inventory rows among which two pots of ten hold water jars.
// Ticks of the same turn and of new turns after the floor start, each the
// whole frozen tick (the view, the snapshot and the driver's step) with its
// game reads and writes; against the class with the base's object hooks and
// the base hack on the same floor for Season's own share.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <iterator>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/floor/season.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using Season = hacks::VeyraHackSeason;

constexpr auto kSeasonBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kSeasonBenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 191, 220, 351, 390, 399, 566};

// Inventory rows 2 to 19 after the worn weapon and shield; rows 2 and 3 are
// pots of ten, every other content a water jar.
constexpr std::uint32_t kSeasonBenchFirstRow = 2;
constexpr std::uint32_t kSeasonBenchRows = 20;
constexpr std::uint32_t kSeasonBenchFirstRowItem = 402;
constexpr std::uint32_t kSeasonBenchFirstContent = 440;
constexpr std::uint32_t kSeasonBenchPotRows = 2;
constexpr std::uint32_t kSeasonBenchPotSize = 10;
constexpr std::uint16_t kSeasonBenchPot = 390;
constexpr std::uint16_t kSeasonBenchJar = 399;
constexpr std::uint16_t kSeasonBenchRiceBall = 146;
constexpr std::uint16_t kSeasonBenchRowKinds[] = {146, 157, 191, 220, 351, 81, 129};
constexpr std::uint16_t kSeasonBenchFloor = 20;

void LaySeasonInventory(sim::Game& game) {
    using game::ItemRecord;
    for (std::uint32_t row = kSeasonBenchFirstRow; row < kSeasonBenchRows; ++row) {
        const std::uint32_t index = kSeasonBenchFirstRowItem + row - kSeasonBenchFirstRow;
        const bool pot = row < kSeasonBenchFirstRow + kSeasonBenchPotRows;
        sim::ItemBuilder item = game.Item(index).Kind(pot ? kSeasonBenchPot : kSeasonBenchRowKinds[row % std::size(kSeasonBenchRowKinds)]);
        item.InInventory(row);
        if (!pot) continue;
        const std::uint32_t first = kSeasonBenchFirstContent + (row - kSeasonBenchFirstRow) * kSeasonBenchPotSize;
        for (std::uint32_t k = 0; k < kSeasonBenchPotSize; ++k) {
            game.Item(first + k).Kind(k % 2 == 0 ? kSeasonBenchJar : kSeasonBenchRiceBall).Set(ItemRecord::kDurability, 5);
        }
        const auto at = [&](std::uint32_t k) { return game.Record(first + k); };
        item.Contents({at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)});
    }
    // Winter with floors left: the floor start keeps it.
    game.Mem().SetBytes(game::kHigiFlags.address, std::array<std::uint8_t, 3>{3, 5, kSeasonBenchFloor - 1});
}

constexpr sim::FullFloor kSeasonBenchFullFloor{.type = 16, .floor = kSeasonBenchFloor,
                                               .monsterIds = kSeasonBenchMonsters, .itemKinds = kSeasonBenchItems,
                                               .wornWeapon = 37, .wornShield = 49,
                                               .layMore = LaySeasonInventory};

template <typename Hack, MarkedFloorRun run>
void BM_SeasonTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kSeasonBenchFullFloor, run);
}

BENCHMARK_TEMPLATE(BM_SeasonTick, Season, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SeasonTick, sim::WithoutObjectRules<Season>, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SeasonTick, hack::VeyraHack, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SeasonTick, Season, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SeasonTick, sim::WithoutObjectRules<Season>, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SeasonTick, hack::VeyraHack, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
