/*
 * These tests follow an item through its 40-byte wire form: encoding and decoding, the check on
 * received data, and the building of a game record from it. The check refuses an unusable kind and
 * repairs the other fields in place. WriteTo then fills a record, adds the seals through the usual
 * seal rules and may store the sender's given name for the kind. The record tests use the item
 * records fixture, since they depend on the snapshot's template and name tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/records/appearance_names.h"
#include "game/records/item_data.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_io.h"
#include "item_records_fixture.h"

using namespace game;

namespace {

// The multi-byte values have differing bytes, so a swapped byte order or a shifted field shows up
// in the encoded form. The name uses its full 8 bytes and has no terminator.
ItemData Sample() {
    ItemData item;
    item.kind = 0x0102;
    item.flags = 0x41;
    item.number = -3;
    item.sealCapacity = 0x0506;
    item.word404 = 0x0708;
    item.word406 = 0x090A;
    item.seals = {11, 12, 13, 0};
    item.givenName = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    item.reserved = 0x77;
    item.randomId = 0xBEEF;
    return item;
}

TEST(ItemWire, LayoutIsPackedLittleEndianAndDecodesBack) {
    std::array<std::uint8_t, ItemData::kWireSize> bytes{};
    EXPECT_EQ(Sample().Encode(bytes.data()), 40u);
    // The fields follow each other without padding: kind 2 bytes, flags 1, number 4, then three
    // 16-bit words, which puts the first seal at 13. The number -3 becomes FD FF FF FF.
    const std::vector<std::uint8_t> head = {0x02, 0x01, 0x41, 0xFD, 0xFF, 0xFF, 0xFF, 0x06, 0x05,
                                            0x08, 0x07, 0x0A, 0x09, 11,   12,   13};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 16), head);
    // The three seals above and these 13 zeros make up the 16 seal slots, so the name starts at 13
    // + 16 = 29.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 16, bytes.begin() + 29), std::vector<std::uint8_t>(13, 0));
    EXPECT_EQ(std::string(bytes.begin() + 29, bytes.begin() + 37), "ABCDEFGH");
    EXPECT_EQ(bytes[37], 0x77);
    EXPECT_EQ(bytes[38], 0xEF);
    EXPECT_EQ(bytes[39], 0xBE);

    ItemData back;
    EXPECT_EQ(back.Decode(bytes.data()), 40u);
    std::array<std::uint8_t, ItemData::kWireSize> again{};
    back.Encode(again.data());
    EXPECT_EQ(again, bytes);
    EXPECT_EQ(back.number, -3);
    // Fields outside the wire form stay as they were.
    EXPECT_EQ(back.lookKind + back.experience + back.gauge + back.secondGauge, 0u);

    AttackItemData attack;
    attack.item = Sample();
    attack.senderLevel = 0x1234;
    attack.senderFloor = 27;
    std::array<std::uint8_t, AttackItemData::kWireSize> attackBytes{};
    // The item's 40 bytes come first and unchanged, followed by 4 bytes for the sender's level and
    // floor.
    EXPECT_EQ(attack.Encode(attackBytes.data()), 44u);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), attackBytes.begin()));
    EXPECT_EQ(std::vector<std::uint8_t>(attackBytes.begin() + 40, attackBytes.end()),
              (std::vector<std::uint8_t>{0x34, 0x12, 27, 0}));
    AttackItemData attackBack;
    attackBack.Decode(attackBytes.data());
    EXPECT_EQ(attackBack.senderLevel, 0x1234);
    EXPECT_EQ(attackBack.senderFloor, 27);
    EXPECT_EQ(attackBack.item.randomId, 0xBEEF);
}

TEST(ItemWire, ReceivedItemsAreCheckedBeforeUse) {
    using Seals = std::array<std::uint8_t, 16>;
    using Name = std::array<std::uint8_t, 8>;
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::uint8_t flags;
        std::uint16_t sealCapacity;
        Seals seals;
        Name givenName;
        bool kept;
        std::uint8_t checkedFlags;
        std::uint16_t checkedCapacity;
        Seals checkedSeals;
        Name checkedName;
    };
    // "ああ" and a lead byte whose trail byte is cut off.
    const Name cutName = {0x82, 0xA0, 0x82, 0xA0, 'x', 'y', 'z', 0x82};
    const Name keptName = {0x82, 0xA0, 0x82, 0xA0, 'x', 'y', 'z', 0};
    // Only a bad kind gets an item refused. Flags 0xFF become 0x5D, which drops 0x02, 0x20 and
    // 0x80, and a capacity of 300 becomes 16. Seals outside 1 to 95 are removed and the rest move
    // up, but a 0 ends the list: from 0xFF, 7, 96, 8, 0, 9 only 7 and 8 remain.
    const Case cases[] = {
        {"plain", 5, 0x01, 4, {1, 95}, {'a'}, true, 0x01, 4, {1, 95}, {'a'}},
        {"kind 0", 0, 0, 0, {}, {}, false, 0, 0, {}, {}},
        {"kind 640", 640, 0, 0, {}, {}, false, 0, 0, {}, {}},
        {"separator 43", 43, 0, 0, {}, {}, false, 0, 0, {}, {}},
        {"kind 639", 639, 0, 0, {}, {}, true, 0, 0, {}, {}},
        {"stray flag bits", 5, 0xFF, 0, {}, {}, true, 0x5D, 0, {}, {}},
        {"capacity above 16", 5, 0, 300, {}, {}, true, 0, 16, {}, {}},
        {"seals outside 1-95", 5, 0, 16, {0xFF, 7, 96, 8, 0, 9}, {}, true, 0, 16, {7, 8}, {}},
        {"name cut on a character", 390, 0, 0, {}, cutName, true, 0, 0, {}, keptName},
    };
    for (const Case& c : cases) {
        ItemData item;
        item.kind = c.kind;
        item.flags = c.flags;
        item.sealCapacity = c.sealCapacity;
        item.seals = c.seals;
        item.givenName = c.givenName;
        ASSERT_EQ(item.CheckReceived(), c.kept) << c.name;
        // Nothing is promised about the fields of a refused item, so they are not compared.
        if (!c.kept) continue;
        EXPECT_EQ(item.flags, c.checkedFlags) << c.name;
        EXPECT_EQ(item.sealCapacity, c.checkedCapacity) << c.name;
        EXPECT_EQ(item.seals, c.checkedSeals) << c.name;
        EXPECT_EQ(item.givenName, c.checkedName) << c.name;
    }
}

class ItemWireWrite : public sim::ItemRecordsTest {};

// An unidentified kind the receiver has not named takes the sender's name;
// an identified item arrives identified and names nothing.
TEST_F(ItemWireWrite, WriteToBuildsTheItemAndTakesOverTheGivenName) {
    struct Case {
        const char* name;
        std::uint8_t flags;
        std::string receiverName;
        std::string expectedName;
        std::uint8_t identifiedBit;
    };
    const Case cases[] = {
        {"unnamed unidentified", 0x04, "", "ツボツボ", 0},
        {"already named", 0x04, "ツボ", "ツボ", 0},
        {"identified", 0x05, "", "", 0x01},
    };
    for (const Case& c : cases) {
        // The given name belongs to the kind and not to the record, so it would carry over from
        // the previous case if it were not cleared.
        SetItemGivenName(390, "");
        if (!c.receiverName.empty()) SetItemGivenName(390, c.receiverName);
        ItemData item;
        item.kind = 390;
        item.flags = c.flags;
        item.number = 4;
        item.word404 = 0x1234;
        item.word406 = 0x0055;
        // Eight bytes in Shift-JIS, which fills the field with no room for a terminator; the full
        // name must still arrive.
        const std::string sent = "ツボツボ";
        std::copy(sent.begin(), sent.end(), item.givenName.begin());
        ObjRecordBuffer buffer{};
        ASSERT_TRUE(item.WriteTo(ObjView(buffer))) << c.name;
        const ConstObjView record(buffer);
        EXPECT_EQ(record[ItemRecord::kKind], 390) << c.name;
        // The new pot is empty, so the number 4 that was sent is also its total size.
        EXPECT_EQ(GetTsuboTotalSize(record), 4) << c.name;
        EXPECT_EQ(record[ItemRecord::kFlags], (0x04 | c.identifiedBit)) << c.name;
        EXPECT_EQ(record[ItemRecord::kDurability], 0x1234) << c.name;
        EXPECT_EQ(record[ItemRecord::kAuxValue], 0x0055) << c.name;
        if (c.identifiedBit == 0) {
            EXPECT_EQ(GetItemGivenName(390), c.expectedName) << c.name;
        }
    }
    // An item without a kind is refused before anything is written; the 9 in the buffer makes a
    // cleared record show as well.
    ItemData none;
    ObjRecordBuffer untouched{};
    untouched[5] = 9;
    const ObjRecordBuffer before = untouched;
    EXPECT_FALSE(none.WriteTo(ObjView(untouched)));
    EXPECT_EQ(untouched, before);
}

// A weapon with seals: the slots, count and effect bits as the seal
// operations leave them.
TEST_F(ItemWireWrite, WriteToAddsTheSealsInOrder) {
    ItemData item;
    item.kind = 5;
    item.flags = 0x01;
    item.number = 2;
    item.sealCapacity = 5;
    // The 0 ends the list, so 32 is not added and the count is 2, although the capacity would
    // allow five.
    item.seals = {30, 31, 0, 32};
    ObjRecordBuffer buffer{};
    ASSERT_TRUE(item.WriteTo(ObjView(buffer)));
    const ConstObjView record(buffer);
    EXPECT_EQ(GetItemNumber(record), 2);
    EXPECT_EQ(record[ItemRecord::kSealCapacity], 5);
    EXPECT_EQ(record[ItemRecord::kSealCount], 2);
    const auto slots = record[ItemRecord::kSealIds];
    EXPECT_EQ(std::vector<std::uint8_t>(slots.begin(), slots.begin() + 4), (std::vector<std::uint8_t>{30, 31, 0, 0}));
    // Bit 0x01 was sent, but 0x10 was not: it appears as a result of adding the seals.
    EXPECT_EQ(record[ItemRecord::kFlags] & 0x11, 0x11);
}

}  // namespace
