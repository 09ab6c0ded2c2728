// SpeedAndLimit's ticks at each new turn on a full floor 20 of a type-16
// dungeon with a full inventory: the worn weapon and shield, five pots of
// ten grasses, four scrolls, six staffs and three more items, so that every
// rule of the floor is evaluated and none is broken. The whole frozen tick
// with its game reads and writes; against the base hack for the hack's own
// share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "hacks/limit/speed_and_limit.h"
#include "support/sim_game_builder.h"

namespace {

constexpr auto kSpeedRulesBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kSpeedRulesBenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 191, 220, 351, 390, 566};

// Rows 2 to 19 after the worn weapon and shield: {kind, category}.
struct SpeedRulesBenchRow {
    std::uint16_t kind;
    std::uint16_t category;
};
constexpr SpeedRulesBenchRow kSpeedRulesBenchPot{387, 10};
constexpr SpeedRulesBenchRow kSpeedRulesBenchGrass{156, 6};
constexpr SpeedRulesBenchRow kSpeedRulesBenchRows[] = {
        kSpeedRulesBenchPot, kSpeedRulesBenchPot, kSpeedRulesBenchPot, kSpeedRulesBenchPot, kSpeedRulesBenchPot,
        {200, 7},  {201, 7},  {203, 7},  {204, 7},  {351, 9}, {352, 9}, {353, 9}, {354, 9}, {355, 9}, {356, 9},
        {81, 2},   {146, 5},  {157, 6},
};
constexpr std::uint32_t kSpeedRulesBenchFirstRow = 2;
constexpr std::uint32_t kSpeedRulesBenchFirstRowItem = 402;
constexpr std::uint32_t kSpeedRulesBenchFirstContent = 440;
constexpr std::uint32_t kSpeedRulesBenchPotSize = 10;

void LaySpeedRulesInventory(sim::Game& game) {
    using game::ItemRecord;
    std::uint32_t content = kSpeedRulesBenchFirstContent;
    for (std::uint32_t k = 0; k < std::size(kSpeedRulesBenchRows); ++k) {
        const SpeedRulesBenchRow& row = kSpeedRulesBenchRows[k];
        sim::ItemBuilder item = game.Item(kSpeedRulesBenchFirstRowItem + k);
        item.Kind(row.kind).Set(ItemRecord::kCategory, row.category).Set(ItemRecord::kKindStamp, row.kind)
            .Set(ItemRecord::kKindStampCopy, row.kind).InInventory(kSpeedRulesBenchFirstRow + k);
        if (row.kind != kSpeedRulesBenchPot.kind) continue;
        for (std::uint32_t c = 0; c < kSpeedRulesBenchPotSize; ++c) {
            game.Item(content + c).Kind(kSpeedRulesBenchGrass.kind)
                .Set(ItemRecord::kCategory, kSpeedRulesBenchGrass.category)
                .Set(ItemRecord::kKindStamp, kSpeedRulesBenchGrass.kind)
                .Set(ItemRecord::kKindStampCopy, kSpeedRulesBenchGrass.kind);
        }
        const auto at = [&](std::uint32_t c) { return game.Record(content + c); };
        item.Contents({at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)});
        content += kSpeedRulesBenchPotSize;
    }
    game.SetWorkArea(game::GameWorkArea::kPlayTime, 3600);
}

constexpr sim::FullFloor kSpeedRulesBenchFloor{.type = 16, .floor = 20, .monsterIds = kSpeedRulesBenchMonsters,
                                               .itemKinds = kSpeedRulesBenchItems, .wornWeapon = 3,
                                               .wornShield = 50, .layMore = LaySpeedRulesInventory};

template <typename Hack>
void BM_SpeedAndLimitRulesTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kSpeedRulesBenchFloor, sim::MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_SpeedAndLimitRulesTick, hacks::VeyraHackSpeedAndLimit)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SpeedAndLimitRulesTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
