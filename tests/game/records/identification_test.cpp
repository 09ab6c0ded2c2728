/*
 * Tests which item kinds count as identified, and how that knowledge moves between the game's
 * memory, the snapshot's copies and a packed flag vector. Pots, staffs, scrolls, grass and
 * bracelets each have a table with one byte per kind. A test prepares the snapshot or the
 * simulated game, calls the functions, then compares results, copies and the ordered write log.
 * Marking or merging changes only the copies; a writing call has to follow before the game sees
 * it.
 */
#include "game/records/identification.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Identification = sim::AttachedGameTest;

// Sets the byte in the snapshot's copy only, so the write log stays empty. A kind without a table
// fails the assertion, which leaves this helper but not the calling test.
void Identify(std::uint16_t kind) {
    const IdentificationTable* table = IdentificationTableOfKind(kind);
    ASSERT_NE(table, nullptr) << kind;
    table->copy(TheGameSnapshot())[kind - table->firstKind] = kIdentified;
}

TEST_F(Identification, IsKindIdentified) {
    Identify(81);
    Identify(352);
    Identify(412);
    constexpr auto kByTable = StaffIdentification::kByTable;
    constexpr auto kUnidentified = StaffIdentification::kUnidentified;
    struct Case {
        int kind;
        StaffIdentification staffs;
        std::uint8_t dungeonType;
        bool expected;
    };
    // Kinds such as 10 have no table, so the dungeon type decides: identified in type 20, not in
    // type 1. Staff 352 has its byte set, yet counts only with kByTable. Kinds outside these
    // ranges, such as 0, 80 or -5, count as identified. 0x10000 + 82 shows that the kind is not
    // cut to 16 bits, which would make it the unidentified 82.
    const Case cases[] = {
        {81, kUnidentified, 1, true},  {82, kUnidentified, 1, false}, {127, kByTable, 1, false},
        {352, kUnidentified, 1, false}, {352, kByTable, 1, true},     {353, kByTable, 1, false},
        {412, kUnidentified, 1, true},  {388, kUnidentified, 1, false}, {200, kByTable, 1, false},
        {10, kUnidentified, 20, true},  {10, kUnidentified, 1, false}, {1, kUnidentified, 17, true},
        {79, kUnidentified, 29, true},  {79, kUnidentified, 0, false}, {44, kUnidentified, 21, false},
        {80, kUnidentified, 1, true},   {156, kUnidentified, 1, true}, {190, kUnidentified, 1, true},
        {351, kUnidentified, 1, true},  {387, kUnidentified, 1, true}, {0, kUnidentified, 1, true},
        {413, kUnidentified, 1, true},  {146, kUnidentified, 1, true}, {-5, kUnidentified, 1, true},
        {0x10000 + 82, kUnidentified, 1, true},
    };
    for (const Case& c : cases) {
        TheGameSnapshot().dungeonType = c.dungeonType;
        EXPECT_EQ(IsKindIdentified(c.kind, c.staffs), c.expected) << c.kind << " in dungeon type " << int(c.dungeonType);
    }
}

TEST_F(Identification, ShikibetsuByteAddress) {
    // The address is the table's start plus the distance from its first kind: 127 gives 0xD1F940 +
    // (127 - 81) = 0xD1F96E. Kinds just outside a table give 0.
    const std::pair<std::uint16_t, std::uint32_t> cases[] = {
        {412, 0xCADB38}, {413, 0},        {157, 0xCF27C0}, {156, 0},        {189, 0xCF27E0},
        {388, 0xCADB20}, {387, 0},        {352, 0xCADB40}, {386, 0xCADB62}, {351, 0},
        {191, 0xCADB80}, {254, 0xCADBBF}, {190, 0},        {81, 0xD1F940},  {127, 0xD1F96E},
        {80, 0},         {0, 0},          {5, 0},
    };
    for (const auto& [kind, address] : cases) EXPECT_EQ(ShikibetsuByteAddress(kind).Value(), address) << kind;
}

TEST_F(Identification, IdentifyAllKindsWritesTheFiveTables) {
    TheGameSnapshot().scrollIdentification[3] = 7;
    IdentifyAllKinds();
    const std::vector<Write> expected = {
        {0xCADB20, Bytes(25, 0xFF)}, {0xCADB40, Bytes(35, 0xFF)}, {0xCADB80, Bytes(64, 0xFF)},
        {0xCF27C0, Bytes(33, 0xFF)}, {0xD1F940, Bytes(47, 0xFF)},
    };
    EXPECT_EQ(Writes(), expected);
    EXPECT_EQ(PackIdentifiedFlags(), Bytes(kIdentifiedFlagsSize, 0xFF));
    EXPECT_EQ(Mem().Bytes(0xCADB80, 64), Bytes(64, 0xFF));
}

TEST_F(Identification, MarkChangesTheCopyAndWriteTheGame) {
    GameSnapshot& s = TheGameSnapshot();
    s.grassIdentification.fill(3);
    s.staffIdentification.fill(4);
    MarkGrassIdentified();
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Bytes(s.grassIdentification.begin(), s.grassIdentification.end()), Bytes(33, 0xFF));
    EXPECT_EQ(s.staffIdentification[0], 4);

    WriteStaffIdentification();
    WriteAllIdentification();
    // The first entry comes from WriteStaffIdentification and the other five from
    // WriteAllIdentification, so the staff table appears twice. The bytes go out as the copy holds
    // them, even 4.
    const std::vector<Write> expected = {
        {0xCADB40, Bytes(35, 4)},    {0xCADB20, Bytes(25, 0)},    {0xCADB40, Bytes(35, 4)},
        {0xCADB80, Bytes(64, 0)},    {0xCF27C0, Bytes(33, 0xFF)}, {0xD1F940, Bytes(47, 0)},
    };
    EXPECT_EQ(Writes(), expected);

    // Without the game nothing is written; the copies keep the change.
    CloseHandle();
    game.ClearWriteLog();
    IdentifyAllKinds();
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(s.potIdentification[0], 0xFF);
}

TEST_F(Identification, PackIdentifiedFlags) {
    Identify(388);
    // One byte per kind, packed as pots 0-24, staffs 25-59, scrolls 60-123, grass 124-156 and
    // bracelets 157-203, so pot 388 lands at index 0.
    Bytes expected(kIdentifiedFlagsSize, 0);
    expected[0] = 0xFF;
    EXPECT_EQ(PackIdentifiedFlags(), expected);

    // Appearance indexes are not identification.
    TheGameSnapshot().staffIdentification[0] = 0xFE;
    Identify(127);
    Identify(157);
    expected[203] = expected[124] = 0xFF;
    EXPECT_EQ(PackIdentifiedFlags(), expected);
}

TEST_F(Identification, AMergeChangesOneCategoryPerCall) {
    // A call stops after the category it changed, so true means that another call may still find
    // work: the pot comes first, then the bracelet, then false. Index 30 is staff entry 30 - 25 =
    // 5, and its 0x01 is ignored.
    Bytes received(kIdentifiedFlagsSize, 0);
    received[1] = 0xFF;    // pot 389
    received[160] = 0xFF;  // bracelet 84
    received[30] = 0x01;   // not identified
    const GameSnapshot& s = TheGameSnapshot();

    EXPECT_TRUE(MergeIdentifiedFlags(received));
    EXPECT_EQ(s.potIdentification[1], 0xFF);
    EXPECT_EQ(s.braceletIdentification[3], 0);
    EXPECT_TRUE(MergeIdentifiedFlags(received));
    EXPECT_EQ(s.braceletIdentification[3], 0xFF);
    EXPECT_FALSE(MergeIdentifiedFlags(received));
    EXPECT_EQ(s.staffIdentification[5], 0);

    Bytes expected(kIdentifiedFlagsSize, 0);
    expected[1] = expected[160] = 0xFF;
    EXPECT_EQ(PackIdentifiedFlags(), expected);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(Identification, CategoryMerges) {
    Bytes received(kIdentifiedFlagsSize, 0xFF);
    EXPECT_TRUE(MergeScrollFlags(received));
    EXPECT_FALSE(MergeScrollFlags(received));
    EXPECT_EQ(TheGameSnapshot().scrollIdentification[63], 0xFF);
    EXPECT_EQ(TheGameSnapshot().scrollIdentification[0], 0xFF);
    EXPECT_EQ(TheGameSnapshot().grassIdentification[0], 0);
    EXPECT_EQ(TheGameSnapshot().staffIdentification[34], 0);
    EXPECT_TRUE(MergePotFlags(received) && MergeStaffFlags(received) && MergeGrassFlags(received) &&
                MergeBraceletFlags(received));
    EXPECT_EQ(PackIdentifiedFlags(), received);
}

TEST_F(Identification, AShortVectorIsMergedAsFarAsItReaches) {
    // Ten bytes reach only the first ten pots. MergeIdentifiedFlags keeps what it set before the
    // vector ran out and returns false, so false does not prove that nothing changed.
    // MergePotFlags throws instead, also after setting pot entry 3.
    Bytes received(10, 0);
    received[3] = 0xFF;
    EXPECT_FALSE(MergeIdentifiedFlags(received));
    EXPECT_EQ(TheGameSnapshot().potIdentification[3], 0xFF);

    TheGameSnapshot() = GameSnapshot{};
    EXPECT_THROW(MergePotFlags(received), std::out_of_range);
    EXPECT_EQ(TheGameSnapshot().potIdentification[3], 0xFF);

    // Bytes of kinds already identified are not needed.
    TheGameSnapshot().potIdentification.fill(0xFF);
    EXPECT_FALSE(MergePotFlags(Bytes(3, 0)));
    // The pots are skipped as already identified, and the first staff flag would be at index 25,
    // just past these 25 bytes.
    EXPECT_FALSE(MergeIdentifiedFlags(Bytes(25, 0xFF)));
    EXPECT_THROW(MergeStaffFlags(Bytes(25, 0xFF)), std::out_of_range);
    EXPECT_FALSE(MergeIdentifiedFlags({}));
}

TEST_F(Identification, ReadHeroName) {
    const GameAddress name = game.ObjTable() + GameWorkArea::kHeroName.Offset();
    const std::string full = "ケルナ12";  // 8 bytes in Shift-JIS
    // Checks that the literal was stored as Shift-JIS, three two-byte characters and two digits.
    // In UTF-8 it would take 11 bytes and overrun the field.
    ASSERT_EQ(full.size(), 8u);
    Mem().SetBytes(name, Bytes(full.begin(), full.end()));
    Mem().SetU8(name + 8, 'X');
    EXPECT_EQ(ReadHeroName(), full);

    Mem().SetBytes(name, Bytes{'A', 'B', 0, 'C', 'D', 'E', 'F', 'G'});
    EXPECT_EQ(ReadHeroName(), "AB");

    CloseHandle();
    EXPECT_EQ(ReadHeroName(), "");
}

TEST_F(Identification, AutoIdentifyItem) {
    // Words of weapons, shields, bracelets, grass, scrolls, staffs, pots.
    const GameAddress words = game.Record(ObjTable::kDungeonStateRecord) + DungeonStateRecord::kCategoryWords.Offset();
    // A nonzero word means that items of the category need identification; with zero they are
    // identified at once.
    const std::uint16_t kWords[] = {0, 1, 1, 0, 1, 1, 1};
    for (int i = 0; i < 7; ++i) Mem().SetU16(words + 2 * i, kWords[i]);
    Identify(81);
    Identify(352);
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::uint16_t category;
        std::uint8_t flags;
        std::uint8_t after;
    };
    // Flag bit 0x01 means identified, and the other bits survive: 0x40 becomes 0x41. The call
    // returns true only when it changed the flags, so an item already at 0x01 gives false.
    const Case cases[] = {
        {"weapon: no identification here", 5, 0, 0x40, 0x41},
        {"shield: needs identification", 50, 1, 0x00, 0x00},
        {"bracelet identified", 81, 2, 0x04, 0x05},
        {"bracelet not identified", 82, 2, 0x00, 0x00},
        {"grass: no identification here", 160, 6, 0x00, 0x01},
        {"staff identified, but staffs count as not", 352, 9, 0x00, 0x00},
        {"scroll not identified", 200, 7, 0x00, 0x00},
        {"arrow: another category", 130, 3, 0x00, 0x01},
        {"already identified", 50, 1, 0x01, 0x01},
    };
    for (const Case& c : cases) {
        ObjRecordBuffer r{};
        const ObjView item(r);
        item.Set(ItemRecord::kKind, c.kind);
        item.Set(ItemRecord::kCategory, c.category);
        item.Set(ItemRecord::kFlags, c.flags);
        ObjRecordBuffer expected = r;
        expected[97] = c.after;
        EXPECT_EQ(AutoIdentifyItem(r), c.after != c.flags) << c.name;
        EXPECT_EQ(r, expected) << c.name;
    }

    // Without the game's words the item stays as it is.
    CloseHandle();
    ObjRecordBuffer r{};
    // Category 3 was identified without a word of its own above, so here only the closed handle
    // keeps it unchanged.
    ObjView(r).Set(ItemRecord::kCategory, 3);
    EXPECT_FALSE(AutoIdentifyItem(r));
    EXPECT_EQ(r[97], 0);
}

}  // namespace
