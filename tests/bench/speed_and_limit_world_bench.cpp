// SpeedAndLimit's first tick on a full floor 85 of a type-16 dungeon: its
// floor start (tables, patches, the 158 enemy statuses) and, on that new
// floor, the inventory hook over 20 rows, among them sealed weapons, shields
// and staffs and two pots of ten. The whole frozen tick with its game reads
// and writes; against the class with the base's object hooks and the base
// hack for the hack's own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "hacks/limit/speed_and_limit.h"
#include "support/sim_game_builder.h"

namespace {

using Speed = hacks::VeyraHackSpeedAndLimit;

constexpr auto kSpeedWorldBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kSpeedWorldBenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 191, 220, 351, 358, 390, 566};

// Inventory rows 2 to 19 after the worn weapon and shield; rows 2 and 3 are
// pots of ten holding weapons and staffs.
constexpr std::uint32_t kSpeedWorldBenchFirstRow = 2;
constexpr std::uint32_t kSpeedWorldBenchRows = 20;
constexpr std::uint32_t kSpeedWorldBenchFirstRowItem = 402;
constexpr std::uint32_t kSpeedWorldBenchFirstContent = 440;
constexpr std::uint32_t kSpeedWorldBenchPotRows = 2;
constexpr std::uint32_t kSpeedWorldBenchPotSize = 10;
constexpr std::uint16_t kSpeedWorldBenchPot = 388;
constexpr std::uint16_t kSpeedWorldBenchRowKinds[] = {2, 50, 352, 81, 191, 146};
constexpr std::uint16_t kSpeedWorldBenchContentKinds[] = {5, 360};
constexpr std::uint8_t kSpeedWorldBenchSeals[] = {3, 5, 7};

void LaySpeedWorldInventory(sim::Game& game) {
    using game::ItemRecord;
    const auto sealed = [&](std::uint32_t index, std::uint16_t kind) {
        game.Item(index).Kind(kind).Number(4).Set(ItemRecord::kSealCapacity, 5).Set(ItemRecord::kBaseStrength, 3)
            .Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind)
            .Seals({kSpeedWorldBenchSeals[0], kSpeedWorldBenchSeals[1], kSpeedWorldBenchSeals[2]});
    };
    for (std::uint32_t row = kSpeedWorldBenchFirstRow; row < kSpeedWorldBenchRows; ++row) {
        const std::uint32_t index = kSpeedWorldBenchFirstRowItem + row - kSpeedWorldBenchFirstRow;
        const bool pot = row < kSpeedWorldBenchFirstRow + kSpeedWorldBenchPotRows;
        const std::uint16_t kind =
            pot ? kSpeedWorldBenchPot : kSpeedWorldBenchRowKinds[row % std::size(kSpeedWorldBenchRowKinds)];
        sealed(index, kind);
        sim::ItemBuilder item = game.Item(index);
        item.InInventory(row);
        if (!pot) continue;
        const std::uint32_t first =
            kSpeedWorldBenchFirstContent + (row - kSpeedWorldBenchFirstRow) * kSpeedWorldBenchPotSize;
        for (std::uint32_t k = 0; k < kSpeedWorldBenchPotSize; ++k) {
            sealed(first + k, kSpeedWorldBenchContentKinds[k % std::size(kSpeedWorldBenchContentKinds)]);
        }
        const auto at = [&](std::uint32_t k) { return game.Record(first + k); };
        item.Contents({at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)});
    }
}

constexpr sim::FullFloor kSpeedWorldBenchFloor{.type = 16, .floor = 85,
                                               .monsterIds = kSpeedWorldBenchMonsters,
                                               .itemKinds = kSpeedWorldBenchItems,
                                               .wornWeapon = 37, .wornShield = 49,
                                               .layMore = LaySpeedWorldInventory};

template <typename Hack>
void BM_SpeedWorldFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kSpeedWorldBenchFloor);
}

BENCHMARK_TEMPLATE(BM_SpeedWorldFloorStart, Speed)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SpeedWorldFloorStart, sim::WithoutObjectRules<Speed>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SpeedWorldFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
