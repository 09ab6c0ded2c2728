#include "items/original_item.h"

#include <gtest/gtest.h>

#include "game/records/record_field.h"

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

}  // namespace
