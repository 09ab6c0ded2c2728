// IttidannketuNoEquipment selected as the menu selects it and run against the
// simulated game: its four staffs, the category weights and section-5 rows,
// and item tables without equipment or thrown items.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "items/original_item.h"
#include "items/original_item_staff.h"
#include "small_reproduce_fixture.h"
#include "support/section_rows.h"

namespace {

using Words = std::vector<std::uint16_t>;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class IttidannketuNoEquipmentRules : public sim::IttidannketuNoEquipmentTest {};

TEST_F(IttidannketuNoEquipmentRules, FourStaffsOnEveryFloorInOrder) {
    const auto& hack = Play();
    const auto& entries = hack.OriginalItems();
    std::vector<std::uint16_t> kinds;
    // Kinds are collected in list order because the order is part of what is checked, along with
    // the full floor range of each entry.
    for (const hack::OriginalItemEntry& entry : entries) {
        kinds.push_back(entry.itemKind);
        EXPECT_EQ(entry.firstFloor, 1);
        EXPECT_EQ(entry.lastFloor, hack::kToLastFloor);
    }
    // Stops the test on a mismatch, since the checks below index entries 0 to 3.
    ASSERT_EQ(kinds, (std::vector<std::uint16_t>{382, 380, 381, 385}));
    // A null result means the entry holds another class, so each kind is tied to its behaviour:
    // 382 to Muteki, 380 to Takatobi, and so on.
    EXPECT_NE(dynamic_cast<const items::OriginalItemStaffMuteki*>(items::ItemOf(entries[0])), nullptr);
    EXPECT_NE(dynamic_cast<const items::OriginalItemStaffTakatobi*>(items::ItemOf(entries[1])), nullptr);
    EXPECT_NE(dynamic_cast<const items::OriginalItemStaffYarisugo*>(items::ItemOf(entries[2])), nullptr);
    EXPECT_NE(dynamic_cast<const items::OriginalItemStaffSuimin*>(items::ItemOf(entries[3])), nullptr);
}

TEST_F(IttidannketuNoEquipmentRules, CategoryWeightsAndSection5Rows) {
    Play();
    // Runs this one hook by itself, so the rows read below show its writes without a floor start.
    Run(&hack::VeyraHack::Cds1Item);
    for (const Words& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) {
        EXPECT_EQ(row, (Words{0, 0, 0, 0, 0, 20, 40, 30, 0, 60, 20, 0, 5, 0, 0}));
    }
    for (const Words& row : sim::SectionRows(Mem(), game::kSection5, 4, 13)) {
        EXPECT_EQ(row, (Words{180, 0, 0, 10, 10, 10, 0, 10, 0, 0, 10, 0, 0}));
    }
}

TEST_F(IttidannketuNoEquipmentRules, KindsOneTo145LeaveFloorsAndShopsFourKindsBecomeStaffs) {
    // The kinds straddle the limit: 145 must go and 146 must stay. Above it, 179 and 203 to 205
    // vanish while four staff kinds that were not in the input appear once each.
    auto& hack = PlayWithItemLists({1, 60, 100, 128, 145, 146, 179, 203, 204, 205, 400});
    EXPECT_EQ(hack.itemPop.forceEmpty, (std::array<bool, 3>{true, true, true}));
    int tables = 0;
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        SCOPED_TRACE(popType);
        // Some pop types have no table, and GetTable returns null for them.
        if (hack.itemPop.GetTable(popType) == nullptr) continue;
        ++tables;
        for (const std::uint16_t kind : {1, 60, 100, 128, 145, 179, 203, 204, 205}) {
            EXPECT_EQ(sim::CountOfKind(hack.itemPop, popType, kind), 0) << kind;
        }
        for (const std::uint16_t kind : {146, 400, 382, 380, 381, 385}) {
            EXPECT_EQ(sim::CountOfKind(hack.itemPop, popType, kind), 1) << kind;
        }
    }
    // Shows that the loop did not pass by skipping tables.
    EXPECT_EQ(tables, hack::ItemPopControl::kTableCount) << "floor tables and shops alike";
}

}  // namespace
