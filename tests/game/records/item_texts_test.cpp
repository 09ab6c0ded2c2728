/*
 * These tests cover the texts tied to an item: the three text areas inside its record, the number
 * suffix and equipment label built for display, and the names found by kind or through a record.
 * The setters work on a local buffer but are told the record's game address, because the pointers
 * they store refer to game memory. The name lookups need the attached test game, where a record's
 * text is read through its pointer and names come from the snapshot or the definitions. Kinds
 * without a definition give empty names.
 */
#include "game/records/item_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/records/identification.h"
#include "game/records/item_definition.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/item_tables.h"
#include "game/records/obj_record_io.h"
#include "support/attached_game.h"
#include "support/item_buffer.h"

using namespace game;

namespace {

// Used as the base for the stored pointers: the name area at +236 gets the pointer 0x010000EC.
constexpr GameAddress kRecord{0x01000000};

// Reads up to the first zero byte, or the full size if the area has none.
std::string Area(const ObjRecordBuffer& buffer, std::uint32_t offset, std::uint32_t size) {
    const auto begin = buffer.begin() + offset;
    return std::string(begin, std::find(begin, begin + size, 0));
}

TEST(SetItemTexts, CopiesIntoTheOwnAreasAndPointsThere) {
    ObjRecordBuffer buffer = sim::ItemBuffer(390);
    const ObjView item(buffer);
    // Three empty texts mean nothing to set, so the call reports no change and the record stays
    // identical.
    EXPECT_FALSE(SetItemTexts(item, kRecord, {}));
    EXPECT_EQ(buffer, sim::ItemBuffer(390));

    ObjRecordBuffer expected = buffer;
    const ObjView want(expected);
    const std::string name = "名前", second = "よみ", third = "説明の文";
    std::copy(name.begin(), name.end(), expected.begin() + 236);
    std::copy(second.begin(), second.end(), expected.begin() + 260);
    std::copy(third.begin(), third.end(), expected.begin() + 284);
    want.Set(ItemRecord::kNameTextAddress, kRecord.Value() + 236);
    want.Set(ItemRecord::kSecondTextAddress, kRecord.Value() + 260);
    want.Set(ItemRecord::kThirdTextAddress, kRecord.Value() + 284);

    EXPECT_TRUE(SetItemTexts(item, kRecord, {name, second, third}));
    EXPECT_EQ(buffer, expected);
    // Repeating the same texts at the same address reports no change, so a caller can use the
    // result to skip a write.
    EXPECT_FALSE(SetItemTexts(item, kRecord, {name, second, third}));
    EXPECT_EQ(buffer, expected);

    // Only the name: the other areas stay; the same text at another record
    // address is a change.
    EXPECT_TRUE(SetItemTexts(item, kRecord + 512, {"名前", "", ""}));
    // Only the name pointer moves, to 512 + 236 past kRecord. An empty text leaves its old pointer
    // as well as its bytes, so the other two still refer to the first address.
    want.Set(ItemRecord::kNameTextAddress, kRecord.Value() + 512 + 236);
    EXPECT_EQ(buffer, expected);
}

// Areas of 24, 24 and 52 bytes: a longer text keeps 23, 23 and 51 bytes and
// never half a character.
TEST(SetItemTexts, ALongTextIsCutOnACharacterBoundary) {
    struct Case {
        std::string text;
        std::uint32_t offset;
        std::uint32_t size;
        std::string kept;
    };
    // Each kana takes 2 bytes in Shift-JIS. A limit of 23 bytes therefore keeps eleven of them, 22
    // bytes, while a leading 'a' makes the cut fall exactly on 23.
    const std::string kana12 = "あいうえおかきくけこさし";  // 24 bytes
    const std::string ascii60(60, 'x');
    const Case cases[] = {
        {kana12, 236, 24, "あいうえおかきくけこさ"},            // 22 bytes, not 23
        {"a" + kana12, 260, 24, "aあいうえおかきくけこさ"},      // 23 bytes
        {ascii60, 284, 52, std::string(51, 'x')},
        {std::string(50, 'y') + "あ", 284, 52, std::string(50, 'y')},
    };
    for (const Case& c : cases) {
        ObjRecordBuffer buffer = sim::ItemBuffer(5);
        // The three areas span 24 + 24 + 52 = 100 bytes. A filler other than zero makes a missing
        // terminator or a stray write visible.
        std::fill(buffer.begin() + 236, buffer.begin() + 336, 0xEE);
        ItemTexts texts;
        if (c.offset == 236) texts.name = c.text;
        if (c.offset == 260) texts.second = c.text;
        if (c.offset == 284) texts.third = c.text;
        EXPECT_TRUE(SetItemTexts(ObjView(buffer), kRecord, texts));
        EXPECT_EQ(Area(buffer, c.offset, c.size), c.kept) << c.offset;
        EXPECT_EQ(buffer[c.offset + c.kept.size()], 0);
        // Nothing else of the three areas is touched.
        const auto untouched = [&](std::uint32_t from, std::uint32_t to) {
            return std::all_of(buffer.begin() + from, buffer.begin() + to, [](std::uint8_t b) { return b == 0xEE; });
        };
        // The + 1 steps over the terminator. Bytes after it keep the filler, so the setter does
        // not clear the rest of an area and readers must stop at the zero.
        EXPECT_TRUE(untouched(236, c.offset) && untouched(c.offset + c.kept.size() + 1, 336)) << c.offset;
        EXPECT_FALSE(SetItemTexts(ObjView(buffer), kRecord, texts)) << "the cut text is the same text";
    }
}

// The kind decides the form: a signed number for equipment, brackets for pots, thrown items,
// staffs and kind 566, and no number for grass, rings and boxes. A zero on equipment is left out,
// and the mark still follows. Flag 0x04 wins over 0x40 when both are set, as the 0x44 case shows.
TEST(ItemNumberSuffix, Table) {
    struct Case {
        std::uint16_t kind;
        int value;
        int size;
        std::uint8_t flags;
        std::string expected;
    };
    // A pot shows value and size, but one value when they are equal, so 5 of 5 is "[5]". The size
    // is ignored for a thrown item: 12 with size 20 gives "[12]".
    const Case cases[] = {
        {5, -2, kNoPotSize, 0x40, "-2 祝"},
        {5, 3, kNoPotSize, 0, "+3"},
        {79, 0, kNoPotSize, 0x04, " 呪"},
        {390, 2, 5, 0, "[3/5]"},
        {390, 5, 5, 0, "[5]"},
        {390, 2, kNoPotSize, 0x44, "[2] 呪"},
        {160, 3, kNoPotSize, 0x04, " 呪"},
        {130, 12, 20, 0, "[12]"},
        {360, 4, kNoPotSize, 0, "[4]"},
        {566, 1500, kNoPotSize, 0, "[1500]"},
        {90, 3, kNoPotSize, 0, ""},
        {413, 1, 5, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemNumberSuffix(c.kind, c.value, c.size, c.flags), c.expected) << c.kind << " " << c.value;
    }
}

// One mark is shown per slot up to the capacity, with ○ for the empty ones; capacity 0 still
// prints the brackets. The space before the bracket appears only after a number. Seal id 1 has a
// different mark on kind 5 than on kind 420, so the mark depends on the kind too. A ring shows the
// prefix alone, and an empty prefix empties the whole label.
TEST(EquipLabel, NumberAndSealMarks) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t capacity;
        std::vector<std::uint8_t> seals;
        std::string prefix;
        std::string expected;
    };
    const Case cases[] = {
        {5, 3, 3, {1, 2}, "武器:", "武器:+3 [堀必○]"},
        {50, -2, 2, {}, "盾:", "盾:-2 [○○]"},
        {50, 0, 1, {95}, "盾:", "盾:[消]"},
        {420, 7, 2, {1}, "箱:", "箱:[竜○]"},
        {5, 1, 0, {}, "武器:", "武器:+1 []"},
        {90, 3, 3, {}, "腕輪:", "腕輪:"},
        {5, 3, 3, {}, "", ""},
    };
    for (const Case& c : cases) {
        ObjRecordBuffer buffer = sim::ItemBuffer(c.kind);
        const ObjView item(buffer);
        item.Set(ItemRecord::kNumber, c.number);
        item.Set(ItemRecord::kSealCapacity, c.capacity);
        std::copy(c.seals.begin(), c.seals.end(), item[ItemRecord::kSealIds].begin());
        EXPECT_EQ(EquipLabel(item, c.prefix), c.expected) << c.kind << " " << c.prefix;
    }
}

// The record has sixteen seal slots, so a capacity of 200 must not lead the loop past them: one
// mark and fifteen ○.
TEST(EquipLabel, ACapacityPastSixteenShowsSixteenSlots) {
    ObjRecordBuffer buffer = sim::ItemBuffer(5);
    const ObjView item(buffer);
    item.Set(ItemRecord::kSealCapacity, 200);
    item[ItemRecord::kSealIds][0] = 3;
    std::string expected = "w[会";
    for (int i = 1; i < 16; ++i) expected += "○";
    EXPECT_EQ(EquipLabel(item, "w"), expected + "]");
}

using ShownName = sim::AttachedGameTest;

TEST_F(ShownName, GivenNameAppearanceNameOrTheRecordsText) {
    // While the kind is unidentified, this value selects the appearance name. A given name then
    // takes precedence over it, and once the kind is identified the record's own text is shown.
    TheGameSnapshot().potIdentification[2] = 4;  // kind 390
    const GameAddress record = game.Item(300).Kind(390).Address();
    Mem().SetBytes(record + 236, std::vector<std::uint8_t>{'T', 'e', 'x', 't', 0});
    Mem().Set(record + ItemRecord::kNameTextAddress, record.Value() + 236);
    ObjRecordBuffer buffer;
    ASSERT_TRUE(ReadObjRecord(record, buffer));

    EXPECT_EQ(ItemShownName(buffer), "太い壺");
    std::copy_n("ツボ", 4, TheGameSnapshot().potNameSlots.begin() + 40);
    EXPECT_EQ(ItemShownName(buffer), "ツボ");
    TheGameSnapshot().potIdentification[2] = kIdentified;
    EXPECT_EQ(ItemShownName(buffer), "Text");
    EXPECT_EQ(ItemNameFromRecord(buffer), "Text");

    // The buffer still holds the bytes of "Text", yet the name is now empty: the lookup follows
    // the pointer into game memory, which cannot be read after the handle is closed.
    CloseHandle();
    EXPECT_EQ(ItemNameFromRecord(buffer), "");
    EXPECT_TRUE(Writes().empty());
}

}  // namespace

namespace {

using KindNames = sim::AttachedGameTest;

TEST_F(KindNames, TheGamesUnchangedNames) {
    EXPECT_EQ(ItemNameOfKind(1), "こんぼう");
    EXPECT_EQ(ItemNameTextOfKind(1), "こんぼう");
    const ItemDefinition club(1, DataSource::kPristine);
    EXPECT_EQ(ItemNameOffsetOfKind(1), club.entryOffset + ItemNameOffsetOfType(1, club.typeCode));
    // Kinds without a name give an empty result everywhere, and the suffix is dropped too, so no
    // lone mark is shown for flag 0x04.
    for (std::uint16_t empty : {0, 43, 640}) {
        EXPECT_EQ(ItemNameOfKind(empty), "") << empty;
        EXPECT_EQ(ItemNameOffsetOfKind(empty), 0u) << empty;
        EXPECT_EQ(ItemNameTextOfKind(empty), "") << empty;
        EXPECT_EQ(ItemNameWithSuffix(empty, 3, kNoPotSize, 0x04), "") << empty;
    }
    EXPECT_EQ(ItemNameWithSuffix(1, 2, kNoPotSize, 0x04), "こんぼう+2 呪");
    EXPECT_EQ(FindItemKindByDefinitionName("こんぼう"), 1);
    // Zero stands for "not found". The match is exact, so a trailing space is enough to miss.
    EXPECT_EQ(FindItemKindByDefinitionName(""), 0);
    EXPECT_EQ(FindItemKindByDefinitionName("こんぼう "), 0);
}

TEST_F(KindNames, AWrittenScrollNamesItsKindAndItsText) {
    const GameAddress record = game.Item(300).Kind(ItemKind::kWrittenScroll).Address();
    Mem().SetBytes(record + 236, std::vector<std::uint8_t>{'T', 0});
    Mem().Set(record + ItemRecord::kNameTextAddress, record.Value() + 236);
    ObjRecordBuffer buffer;
    ASSERT_TRUE(ReadObjRecord(record, buffer));
    EXPECT_EQ(ItemNameFromRecord(buffer), "T");
    // With a written kind set, the record's text moves into brackets behind the scroll's own kind
    // name; before that the text alone was the name.
    ObjView(buffer).Set(ItemRecord::kWrittenKind, 200);
    EXPECT_EQ(ItemNameFromRecord(buffer), ItemNameOfKind(ItemKind::kWrittenScroll) + "(T)");
}

TEST_F(KindNames, SetItemTextsAndMessageTakesTheKindsRoutineOrTheOwnOne) {
    const std::uint16_t kindRoutine = ItemDefinition(1, DataSource::kPristine).behaviourWords[5];
    // If both routine numbers were equal, the switch between the two sources below could not be
    // seen.
    ASSERT_NE(kindRoutine, kOwnTextsScriptRoutine);
    ObjRecordBuffer buffer = sim::ItemBuffer(1);
    const ObjView item(buffer);
    // The source picks one of the last two texts for the third area, "O" for kOwn and "K" for
    // kKind, together with the matching routine number. The two must change together.
    EXPECT_TRUE(SetItemTextsAndMessage(item, kRecord, ItemTextSource::kOwn, 1, "名", "", "K", "O"));
    EXPECT_EQ(item[ItemRecord::kScriptRoutine], kOwnTextsScriptRoutine);
    EXPECT_EQ(Area(buffer, 284, 52), "O");
    EXPECT_FALSE(SetItemTextsAndMessage(item, kRecord, ItemTextSource::kOwn, 1, "名", "", "K", "O"));
    EXPECT_TRUE(SetItemTextsAndMessage(item, kRecord, ItemTextSource::kKind, 1, "名", "", "K", "O"));
    EXPECT_EQ(item[ItemRecord::kScriptRoutine], kindRoutine);
    EXPECT_EQ(Area(buffer, 284, 52), "K");
    // A kind without definition leaves the routine number as it is.
    item.Set(ItemRecord::kScriptRoutine, 77);
    // The result is false because the texts, too, are the ones the previous call left in place.
    EXPECT_FALSE(SetItemTextsAndMessage(item, kRecord, ItemTextSource::kKind, 43, "名", "", "K", "O"));
    EXPECT_EQ(item[ItemRecord::kScriptRoutine], 77);
}

}  // namespace
