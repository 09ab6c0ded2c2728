/*
 * Checks which name an item kind shows: a listed name chosen by its appearance index, or a given
 * name kept in a slot under that same index. The tests set the state in the snapshot's copies,
 * call the functions by kind, and then look at the snapshot and at the writes to the game, since
 * naming an item has to update both. Identified kinds and indexes past the slots must neither read
 * nor write a slot.
 */
#include "game/records/appearance_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;
using AppearanceNames = sim::AttachedGameTest;

// The kind's identification byte in the snapshot's copy.
void SetAppearance(std::uint16_t kind, std::uint8_t index) {
    const IdentificationTable* table = IdentificationTableOfKind(kind);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(table, nullptr);
    // The table has one byte per kind, counted from its first kind. Only the snapshot changes, so
    // nothing is added to the write log.
    table->copy(TheGameSnapshot())[kind - table->firstKind] = index;
}

void SetSlot(IdCategory category, std::uint8_t index, std::string text) {
    // Zero padding makes the copy fill the whole slot, so no end of an older, longer name is left
    // behind.
    text.resize(kNameSlotSize, '\0');
    auto slot = IdentificationTableOf(category).nameSlotsCopy(TheGameSnapshot()).subspan(index * kNameSlotSize);
    std::copy(text.begin(), text.end(), slot.begin());
}

TEST(AppearanceName, ListsAndTheirEnds) {
    struct Case {
        IdCategory category;
        int index;
        std::string expected;
    };
    // Each category is tried at its last index and one past it: there are 46 bracelet, 46 grass,
    // 35 staff, 64 scroll and 25 pot names. An index of -1 and the category value 5 give an empty
    // name as well.
    const Case cases[] = {
        {IdCategory::kBracelets, 0, "ダイヤの腕輪"},   {IdCategory::kBracelets, 45, "ムーンストンの腕輪"},
        {IdCategory::kBracelets, 46, ""},              {IdCategory::kGrass, 45, "えんじ色の草"},
        {IdCategory::kGrass, 46, ""},                  {IdCategory::kStaffs, 34, "ざくろの杖"},
        {IdCategory::kStaffs, 35, ""},                 {IdCategory::kScrolls, 63, "カワウソの絵の巻物"},
        {IdCategory::kScrolls, 64, ""},                {IdCategory::kPots, 0, "細い壺"},
        {IdCategory::kPots, 24, "重厚な壺"},           {IdCategory::kPots, 25, ""},
        {IdCategory::kPots, -1, ""},                   {static_cast<IdCategory>(5), 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppearanceName(c.category, c.index), c.expected) << int(c.category) << " " << c.index;
    }
}

TEST_F(AppearanceNames, BraceletNameAsSeen) {
    SetAppearance(84, 3);
    EXPECT_EQ(BraceletNameAsSeen(84, "x"), "サファイアの腕輪");
    // A name that fills the slot has no zero after it, so the reader has to stop at the slot's
    // length.
    SetSlot(IdCategory::kBracelets, 3, "ああああ");  // all 8 bytes
    EXPECT_EQ(BraceletNameAsSeen(84, "x"), "ああああ");
    SetAppearance(84, kIdentified);
    EXPECT_EQ(BraceletNameAsSeen(84, "ルビーの腕輪"), "ルビーの腕輪");
    // The passed text comes back for kind 80 just as it does for an identified bracelet.
    EXPECT_EQ(BraceletNameAsSeen(80, "x"), "x");
}

TEST_F(AppearanceNames, GivenNamesAreWrittenToTheCopiesAndTheGame) {
    SetAppearance(390, 7);  // a pot, its named-kind byte 0
    EXPECT_EQ(GetItemGivenName(390), "");
    SetItemGivenName(390, "ツボ");
    EXPECT_EQ(GetItemGivenName(390), "ツボ");
    EXPECT_EQ(TheGameSnapshot().potNamedTable[2], 7);
    // The slot is written first, then the named-kind byte, which takes the appearance index. Index
    // 7 at offset 70 means 10 bytes per slot in the game, of which 8 are written.
    const std::vector<Write> expected = {
        {0xCAD760 + 70, Bytes{0x83, 0x63, 0x83, 0x7B, 0, 0, 0, 0}},
        {0xCA4B00 + 2, Bytes{7}},
    };
    EXPECT_EQ(Writes(), expected);

    // The same name again writes nothing; a longer one is cut to 8 bytes on
    // a character boundary.
    game.ClearWriteLog();
    SetItemGivenName(390, "ツボ");
    EXPECT_TRUE(Writes().empty());
    SetItemGivenName(390, "aあいうえ");
    // The text takes 1 + 4 * 2 = 9 bytes. Cutting at 8 would split the last character, so 7 bytes
    // are kept and a zero fills the slot. The named-kind byte holds 7 already and is not written
    // again.
    const std::vector<Write> cut = {{0xCAD760 + 70, Bytes{'a', 0x82, 0xA0, 0x82, 0xA2, 0x82, 0xA4, 0}}};
    EXPECT_EQ(Writes(), cut);
    EXPECT_EQ(GetItemGivenName(390), "aあいう");
}

TEST_F(AppearanceNames, NoGivenNameForIdentifiedOrOtherKinds) {
    SetAppearance(390, kIdentified);
    SetItemGivenName(390, "ツボ");
    SetItemGivenName(5, "ツボ");
    SetItemGivenName(387, "ツボ");
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(GetItemGivenName(390), "");
    EXPECT_EQ(GetItemGivenName(5), "");
}

// An appearance index that the game's memory holds past the category's
// slots: no slot is read or written, and the shown name stays the list's.
TEST_F(AppearanceNames, AnIndexPastTheSlotsHasNoGivenName) {
    struct Case {
        std::uint16_t kind;
        std::uint8_t index;
        std::string shown;
    };
    // Grass has more names than slots, so index 33 still shows a listed name although it cannot be
    // given one.
    const Case cases[] = {
        {390, 25, ""},             // pots: 25 slots
        {360, 35, ""},             // staffs: 35
        {200, 64, ""},             // scrolls: 64
        {160, 33, "うす紫の草"},   // grass: 33 slots, 46 names
        {90, 47, ""},              // bracelets: 47
        {90, 0xFE, ""},
    };
    // Whatever lies beyond the copies' slots is not a name.
    for (IdCategory c : {IdCategory::kPots, IdCategory::kStaffs, IdCategory::kScrolls, IdCategory::kGrass,
                         IdCategory::kBracelets}) {
        auto slots = IdentificationTableOf(c).nameSlotsCopy(TheGameSnapshot());
        // Any read past a category's slots into a neighbouring one would return N's instead of an
        // empty name.
        std::fill(slots.begin(), slots.end(), 'N');
    }
    // Copied after the fill, so that the comparisons below see only what the calls changed.
    const GameSnapshot before = TheGameSnapshot();
    for (const Case& c : cases) {
        SetAppearance(c.kind, c.index);
        SetItemGivenName(c.kind, "ツボ");
        EXPECT_EQ(GetItemGivenName(c.kind), "") << c.kind;
        const std::optional<Appearance> appearance = AppearanceOfKind(c.kind);
        // An index past the slots still counts as an appearance, and the next line dereferences
        // the result.
        ASSERT_TRUE(appearance);
        EXPECT_EQ(AppearanceShownName(*appearance), c.shown) << c.kind;
    }
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(TheGameSnapshot().potNameSlots, before.potNameSlots);
    EXPECT_EQ(TheGameSnapshot().grassNamedTable, before.grassNamedTable);
    // Kind 90 holds 0xFE from the last case. The answer is the list's empty name, not the passed
    // text.
    EXPECT_EQ(BraceletNameAsSeen(90, "x"), "");
}

}  // namespace
