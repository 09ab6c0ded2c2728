#include "items/original_item.h"

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/records/record_field.h"
#include "hack/core/veyra_hack.h"
#include "support/attached_game.h"

namespace {

TEST(OriginalItem, TheBaseChangesNothing) {
    items::OriginalItem item;
    EXPECT_EQ(item.sealCapacity, -1);
    EXPECT_EQ(item.keepSealCapacity, 0);

    game::ObjRecordBuffer record{};
    record.fill(0x5A);
    game::ObjExtBuffer ext{};
    ext.fill(0xA5);
    const game::ObjRecordBuffer recordBefore = record;
    const game::ObjExtBuffer extBefore = ext;
    const game::GameAddress address{0x02000000};
    EXPECT_EQ(item.ObjConvert(390, record, ext, address), 0u);
    EXPECT_EQ(item.WriteItemRecord(390, record, ext, address), 0u);
    item.OnTick(390);
    item.OnNewTurn(390);
    EXPECT_EQ(record, recordBefore);
    EXPECT_EQ(ext, extBefore);
    EXPECT_EQ(item.GetName(), "");
}

class CapacityItem : public items::OriginalItem {
public:
    void SetItemInfo() override { definedFor = itemKind; }
    std::uint16_t definedFor = 0;
};

// Registration resets the item for its kind: the capacity settings of an
// earlier use are gone, the kind is stored before the definition is filled.
TEST(OriginalItem, RegistrationResetsItForItsKind) {
    hack::VeyraHack hack;
    auto item = std::make_unique<CapacityItem>();
    item->sealCapacity = 5;
    item->keepSealCapacity = 1;
    hack.AddOriginalItem(std::move(item), 44, 1, hack::kToLastFloor, [](CapacityItem& added) {
        EXPECT_EQ(added.definedFor, 44);
        added.sealCapacity = 3;
    });
    const items::OriginalItem* registered = items::ItemOf(hack.OriginalItems().at(0));
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->itemKind, 44);
    EXPECT_EQ(registered->sealCapacity, 3);
    EXPECT_EQ(registered->keepSealCapacity, 0);
}

}  // namespace

namespace {

using OriginalItemData = sim::AttachedGameTest;

TEST_F(OriginalItemData, TheBaseTurnsTheGamesTestsOfABraceletKindAway) {
    items::OriginalItem item;
    EXPECT_EQ(item.WriteItemData(96), 0);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{
                                 {0x8777, {80}}, {0x881E, {80}}, {0x2C318, {80}}, {0xA658C, {80}}, {0xCF85A, {80}}}));
    game.ClearWriteLog();
    EXPECT_EQ(item.WriteItemData(390), 0);
    EXPECT_EQ(item.WriteItemData(96), 0);
    EXPECT_TRUE(BlockWrites().empty());
}

}  // namespace
