// FuumasekiThrow selected as the menu selects it and run against the
// simulated game: bracelets and 風魔石's price, the item step, the count pairs
// and section-3 and section-4 rows by floor number, and its monster and item
// tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "hack/monster_pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "small_reproduce_fixture.h"
#include "support/section_rows.h"

namespace {

using game::ItemRecord;
using Fuumaseki = hacks::VeyraHackFuumasekiThrow;
using Words = std::vector<std::uint16_t>;

// Runs FuumasekiThrow against the simulated game, with one test for each part of its work: the
// item pass, the item step, the map step, the monster table and the item tables. Each test selects
// the hack first, runs one part and compares game memory or the hack's own tables with the wanted
// result. Where a step overwrites values, the test first plants or reads others, so that a step
// that did nothing would fail.
class FuumasekiThrowRules : public sim::FuumasekiThrowTest {};

TEST_F(FuumasekiThrowRules, BraceletsRefreshedButKind109AndTheStoneSoldAt1000) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t durability;
        std::uint32_t price;
        std::uint16_t wantedDurability;
        std::uint32_t wantedPrice;
        // Whether the pass wrote the item's record at all, which tells a value left alone from one
        // written again unchanged.
        bool written;
    };
    // Durability 20 is the highest that is refreshed, to 60; 21 stays. Kind 567 keeps its
    // durability of 10 and has its price raised from 80 to 1000, and at 1000 already it is not
    // written.
    const Case cases[] = {
        {100, 20, 50, 60, 50, true},   {100, 21, 50, 21, 50, false},     {109, 10, 50, 10, 50, false},
        {567, 10, 80, 10, 1000, true}, {567, 10, 1000, 10, 1000, false},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PlaceKnownItem(c.kind).Set(ItemRecord::kDurability, c.durability).Set(ItemRecord::kSellPrice, c.price);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.wantedDurability);
        EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), c.wantedPrice);
        EXPECT_EQ(RecordWritten(), c.written);
    }
}

TEST_F(FuumasekiThrowRules, ItemStepClearsTheChancesAndLeavesStonesAndGitan) {
    Play();
    // Filled with a nonzero byte so that the clearing can be seen.
    Mem().Fill(DungeonStateAt(398), 30, 0x21);
    Run(&hack::VeyraHack::Cds1Item);
    EXPECT_EQ(ChanceBytes(), std::vector<std::uint8_t>(30, 0));
    // Two weights remain in each row, 5 at index 4 and 10 at index 12; the rest are 0.
    for (const Words& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) {
        EXPECT_EQ(row, (Words{0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0}));
    }
    for (const Words& row : sim::SectionRows(Mem(), game::kSection5, 4, 13)) {
        EXPECT_EQ(row, (Words{100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
}

TEST_F(FuumasekiThrowRules, MapRowsByTheFloorNumbersRemainderModulo5) {
    const Words defaultRow{200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const std::uint16_t floor : {1, 6, 7, 10, 11}) {
        SCOPED_TRACE(floor);
        // True for floors 1, 6 and 11; floors 7 and 10 leave remainders 2 and 0 and take the other
        // branch.
        const bool cycleStart = floor % 5 == 1;
        Play(floor);
        // Read before the step, which overwrites these rows. At least one must differ from the
        // default row, or the check for floors at the start of a cycle would pass without any
        // change.
        const std::vector<Words> own3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
        ASSERT_TRUE(std::ranges::any_of(own3, [&](const Words& row) { return row != defaultRow; }));
        // Eight distinct values show which words the step sets: the third, fourth, seventh and
        // eighth. The others must come back as planted.
        SetCountWords({101, 102, 103, 104, 105, 106, 107, 108});
        Run(&hack::VeyraHack::Cds1Map);
        EXPECT_EQ(CountWords(), (Words{101, 102, 10, 3, 105, 106, 5, 5}));
        const std::vector<Words> section3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
        for (const Words& row : section3) {
            if (cycleStart) {
                EXPECT_EQ(row, defaultRow);
            } else {
                EXPECT_EQ(row, section3[0]) << "every row the floor's own";
                // The row used everywhere must be one the floor had before the step; which one is
                // left open.
                EXPECT_TRUE(std::ranges::count(own3, row) > 0);
            }
        }
        // Only the first and ninth words depend on the floor: 31 and 0 at the start of a cycle, 0
        // and 6 otherwise. The casts are needed because a conditional int does not narrow
        // implicitly inside braces.
        const Words section4{static_cast<std::uint16_t>(cycleStart ? 31 : 0), 3, 1, 4, 4, 0, 2, 2,
                             static_cast<std::uint16_t>(cycleStart ? 0 : 6), 4, 0, 16, 0, 0, 2, 2, 0};
        for (const Words& row : sim::SectionRows(Mem(), game::kSection4, 2, 17)) EXPECT_EQ(row, section4);
    }
}

TEST_F(FuumasekiThrowRules, MonsterTableLosesFiveTypes) {
    const int leftOut[] = {252, 253, 254, 203, 204};
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(kDungeonType);
    // Adds a row for each of the five types to the block, so that there is something to remove.
    for (const int type : leftOut) {
        const game::Monster monster(type);
        spec.monsters.push_back({0, 99, 10, static_cast<std::uint8_t>(monster.kind),
                                 static_cast<std::uint8_t>(monster.level)});
    }
    auto& hack = SelectIn<Fuumaseki>(spec, 5);
    hack::MonsterPopControl own;
    // The default table serves as the reference; the expected one is this with the five types
    // filtered out, in the same order.
    Run([&] { hacks::SetMonsterPopDataDefault(own); });
    Run(&hack::VeyraHack::SetMonsterPopControlData);
    std::vector<hack::PopData> wanted;
    for (const hack::PopData& row : own.table) {
        const bool gone = std::ranges::any_of(leftOut, [&](int type) {
            const game::Monster monster(type);
            return row.id == monster.kind && row.level == monster.level;
        });
        if (!gone) wanted.push_back(row);
    }
    // Exactly five rows must have gone, so a type missing from the default table cannot pass
    // unnoticed.
    ASSERT_EQ(wanted.size() + 5, own.table.size());
    EXPECT_EQ(hack.monsterPop.table, wanted);
}

TEST_F(FuumasekiThrowRules, StonesBecomeFuumasekiAndTheShopIsFixed) {
    // Kinds 145 and 142 are each replaced one for one, which gives the count of 2 below, while 566
    // keeps its single entry.
    auto& hack = PlayWithItemLists({145, 142, 566, 1});
    EXPECT_EQ(hack.itemPop.forceEmpty, (std::array<bool, 3>{true, true, true}));
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        SCOPED_TRACE(popType);
        // Table 15 is the shop's fixed list, compared on its own below; pop types without a table
        // are passed over.
        if (popType == 15 || hack.itemPop.GetTable(popType) == nullptr) continue;
        EXPECT_EQ(sim::CountOfKind(hack.itemPop, popType, 145), 0);
        EXPECT_EQ(sim::CountOfKind(hack.itemPop, popType, 142), 0);
        EXPECT_EQ(sim::CountOfKind(hack.itemPop, popType, Fuumaseki::kFuumaseki), 2);
        EXPECT_EQ(sim::CountOfKind(hack.itemPop, popType, 566), 1);
    }
    // The floor range is the same for each shop row and is checked in the loop, so only kind and
    // pop number are collected, in table order.
    std::vector<std::pair<std::uint16_t, std::uint16_t>> shop;
    for (const hack::PopData& row : *hack.itemPop.GetTable(15)) {
        EXPECT_EQ(row.firstFloor, 1);
        EXPECT_EQ(row.floorCount, 9999);
        shop.emplace_back(row.id, row.popNumber);
    }
    using KindAndPop = std::pair<std::uint16_t, std::uint16_t>;
    EXPECT_EQ(shop, (std::vector<KindAndPop>{{388, 100}, {392, 50}, {148, 100}, {202, 30}, {87, 20}, {89, 10},
                                             {106, 10}, {95, 20}, {94, 20}}));
}

}  // namespace
