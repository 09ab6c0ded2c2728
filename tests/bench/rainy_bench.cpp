// Rainy on a full floor 30 of a type-16 dungeon: 60 monsters, 200 items, a
// worn weapon and shield and 18 more inventory rows of the kinds the rain
// changes. A new-turn tick, and the tick on which the rain falls (the floor
// event byte 0 again before each, a new turn), each the whole frozen tick
// with its game reads and writes; against the base hack on the same floor.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "game/records/trap_record.h"
#include "hacks/item/rainy.h"
#include "support/sim_game_builder.h"

namespace {

using Rainy = hacks::VeyraHackRainy;

constexpr auto kRainyBenchMonsters = sim::MonsterIdsOfFamilies(76, 132);
constexpr std::uint16_t kRainyBenchItems[] = {3, 31, 50, 83, 103, 145, 146, 157, 191, 220, 365, 390, 399, 566};
// Inventory rows 2 to 19 after the worn weapon and shield.
constexpr std::uint32_t kRainyBenchFirstRow = 2;
constexpr std::uint32_t kRainyBenchRows = 20;
constexpr std::uint32_t kRainyBenchFirstRowItem = 402;
constexpr std::uint16_t kRainyBenchRowKinds[] = {2, 45, 147, 399, 200, 83};
constexpr std::uint32_t kRainyBenchFloorState = 440;
constexpr std::uint16_t kRainyBenchFloor = 30;

void LayRainyInventory(sim::Game& game) {
    using game::ItemRecord;
    for (std::uint32_t row = kRainyBenchFirstRow; row < kRainyBenchRows; ++row) {
        const std::uint16_t kind = kRainyBenchRowKinds[row % std::size(kRainyBenchRowKinds)];
        game.Item(kRainyBenchFirstRowItem + row - kRainyBenchFirstRow)
            .Kind(kind)
            .Number(kind == 399 ? 99 : 5)
            .Set(ItemRecord::kKindStamp, kind)
            .Set(ItemRecord::kKindStampCopy, kind)
            .InInventory(row);
    }
    game.FloorState(kRainyBenchFloorState).Set(game::FloorStateRecord::kFloorEvent, 0xFF);
}

constexpr sim::FullFloor kRainyBenchFullFloor{.type = 16, .floor = kRainyBenchFloor,
                                              .monsterIds = kRainyBenchMonsters, .itemKinds = kRainyBenchItems,
                                              .wornWeapon = 37, .wornShield = 49, .layMore = LayRainyInventory};

template <typename Hack>
void BM_RainyNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kRainyBenchFullFloor, sim::MarkedFloorRun::kNewTurns);
}

// The floor event byte 0 again before each new turn, as on a new floor.
template <typename Hack>
void BM_RainyRainTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kRainyBenchFullFloor, sim::MarkedFloorRun::kNewTurns,
                                        [](sim::Game& game) {
                                            game.FloorState(kRainyBenchFloorState)
                                                .Set(game::FloorStateRecord::kFloorEvent, 0);
                                        });
}

BENCHMARK_TEMPLATE(BM_RainyNewTurnTick, Rainy)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_RainyNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_RainyRainTick, Rainy)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_RainyRainTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
