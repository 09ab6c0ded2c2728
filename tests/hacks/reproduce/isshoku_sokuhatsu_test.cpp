// IsshokuSokuhatsu selected as the menu selects it and run through the real
// driver and per-object pass against the simulated game: the status cache,
// the monster names and marks, the floor jump and the floor-start patches.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/memory/game_address.h"
#include "game/records/chara_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "isshoku_sokuhatsu_fixture.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace {

using game::CharaRecord;
using game::Monster;
using Rec = game::MonsterStatusRecord;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// Helpers that turn monster type ids into the family and level keys the game's records use, and
// read names, header words and dungeon state back as raw bytes or words. Tests therefore compare
// what the simulated game holds, not the hack's own tables.
class IsshokuSokuhatsuRules : public sim::IsshokuSokuhatsuTest {
protected:
    // A new monster of the monster type at kRecord.
    void PlaceType(std::uint32_t type, const std::string& name = "ケルナ") {
        // The index table's result is dereferenced unchecked, so the type must have an entry
        // there.
        const game::MonsterIndexEntry entry = *game::MonsterIndexEntryOf(type);
        PlaceMonster(entry.family, entry.level, 20, 20, name);
    }
    // Returns the whole fixed-width field, so bytes left behind a shorter name count as a
    // difference too.
    Bytes NameField() {
        return Mem().Bytes(game.Record(kRecord) + CharaRecord::kName.Offset(), CharaRecord::kName.kCount);
    }
    // Pads the text with zeros to the field's width. The text must fit, since the copy has no
    // bound of its own.
    static Bytes Field(const std::string& text) {
        Bytes field(CharaRecord::kName.kCount, 0);
        std::copy(text.begin(), text.end(), field.begin());
        return field;
    }
    // Header word +0 of the key's family as the game holds it.
    std::uint16_t LookInGame(int type) {
        const Bytes header = sim::StatusHeaderInGame(game, Monster(type));
        // The low byte comes first, and the shift is done in int before the cast back to 16 bits.
        return static_cast<std::uint16_t>(header[0] | header[1] << 8);
    }
    static std::uint16_t PristineLook(int type) {
        return sim::PristineStatus(Monster(type)).Header()[game::MonsterStatusHeader::kLook];
    }
    std::uint16_t StateU16(std::uint16_t offset) { return Mem().U16(DungeonStateAt(offset)); }
    std::uint8_t StateU8(std::uint16_t offset) { return Mem().U8(DungeonStateAt(offset)); }
};

// ---- The status cache.

TEST_F(IsshokuSokuhatsuRules, StatusCacheOfTheSpecialAndEnemyTypes) {
    // Every expected status in the table passes through here, since each listed type must end with
    // 2348 in word +18 whatever else changes.
    const auto own = [](sim::ExpectedStatus e) { return e.W(Rec::kRoutine18, 2348); };
    // Type 360 is expected to carry the status of 91 at the given level: 30 on floor 17, but 1 on
    // floor 5.
    const auto chief = [&](std::uint16_t level) {
        return own(sim::ExpectedStatus(91, level)).B(Rec::kSleep, 124).B(Rec::kWake46, 124).B(Rec::kWake47, 124);
    };
    struct Case {
        std::uint16_t floor;
        int type;
        sim::ExpectedStatus expected;
        // The type whose look the family takes, plus the offset; 0: its own.
        int lookType = 0;
        // Added to the pristine look of lookType. Type 360 on floor 17 expects the look of 209
        // plus 2, and on floor 5 that look unchanged.
        int lookOffset = 0;
    };
    const Case cases[] = {
        {17, 360, chief(30), 209, 2},
        {5, 360, chief(1), 209, 0},
        {17, 334, own(sim::ExpectedStatus(94, 30)), 217, 2},
        {17, 358, own(sim::ExpectedStatus(244).From({Rec::kRoutine0}, 200)), 243, 1},
        {17, 219, own(sim::ExpectedStatus(219).From({Rec::kRoutine4}, 200))},
        {17, 221, own(sim::ExpectedStatus(221).From({Rec::kRoutine4}, 200))},
        {17,
         178,
         own(sim::ExpectedStatus(178).From(
             {Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12, Rec::kRoutine14, Rec::kRoutine16},
             200))},
        {17,
         180,
         own(sim::ExpectedStatus(180).From(
             {Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12, Rec::kRoutine14, Rec::kRoutine16},
             200))},
        {17, 209, own(sim::ExpectedStatus(209).From({Rec::kRoutine0}, 200))},
        {17, 169, own(sim::ExpectedStatus(169))},
        {17, 250, own(sim::ExpectedStatus(250))},
        {17, 328, own(sim::ExpectedStatus(328))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " floor " << c.floor);
        // The hack is selected one floor earlier, so the case's floor is reached by a real floor
        // start: floor 17 is entered from 16.
        Play(c.floor - 1);
        StartFloor(c.floor);
        EXPECT_EQ(sim::StatusRecordInGame(game, Monster(c.type)), c.expected.record);
        if (c.lookType != 0) {
            // The base is the pristine look, not the one now in the game, so an offset applied
            // twice would show.
            EXPECT_EQ(LookInGame(c.type), PristineLook(c.lookType) + c.lookOffset);
        }
    }
}

// Types 312 and 313 are no enemy types: they keep word +18.
TEST_F(IsshokuSokuhatsuRules, StatusCacheLeavesTypes312And313) {
    // If the pristine word already were 2348, the comparisons below could not tell an untouched
    // record from a patched one.
    ASSERT_NE(sim::ExpectedStatus(312).View()[Rec::kRoutine18], 2348);
    Play();
    StartFloor(6);
    EXPECT_EQ(sim::StatusRecordInGame(game, Monster(312)), sim::ExpectedStatus(312).record);
    EXPECT_EQ(sim::StatusRecordInGame(game, Monster(313)), sim::ExpectedStatus(313).record);
}

// ---- The monster hook.

TEST_F(IsshokuSokuhatsuRules, NamesByTypeAndFloorWithTheMark) {
    struct Case {
        std::uint16_t floor;
        std::uint32_t type;
        std::string name;
    };
    // Type 360 changes its name with the floor, and on floor 5 it keeps the placed name and only
    // gains the mark, as types 200 and 217 do.
    const Case cases[] = {
        {17, 360, "ンドゥバみそじ+"}, {40, 360, "ンドゥバこき+"}, {4, 360, "ンドゥバ+"}, {5, 360, "ケルナ+"},
        {5, 332, "火炎入道20+"},      {5, 348, "火炎入道99+"},   {5, 350, "カラス天狗+"}, {5, 359, "イヌワシ天狗+"},
        {5, 200, "ケルナ+"},          {5, 217, "ケルナ+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " floor " << c.floor);
        Play(c.floor);
        PlaceType(c.type);
        Pass();
        EXPECT_EQ(NameField(), Field(c.name));
        // Marked, the monster is not written again.
        Pass();
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(IsshokuSokuhatsuRules, NameWrittenInShiftJis) {
    Play(17);
    // The placed name takes 24 bytes in Shift-JIS and the new one 15, so a write without zero fill
    // would leave old bytes behind it.
    PlaceType(360, "ケルナケルナケルナケルナ");
    Pass();
    // ンドゥバみそじ+ and zeros to the field's end.
    const Bytes sjis{0x83, 0x93, 0x83, 0x68, 0x83, 0x44, 0x83, 0x6F, 0x82, 0xDD, 0x82, 0xBB, 0x82, 0xB6, 0x2B};
    Bytes field(CharaRecord::kName.kCount, 0);
    std::copy(sjis.begin(), sjis.end(), field.begin());
    EXPECT_EQ(NameField(), field);
}

TEST_F(IsshokuSokuhatsuRules, MarkedNameLeftAlone) {
    Play(17);
    // An unmarked 360 on this floor would be renamed, so the mark alone is what holds the write
    // back.
    PlaceType(360, "ケルナ+");
    Pass();
    EXPECT_FALSE(RecordWritten());
    EXPECT_EQ(NameField(), Field("ケルナ+"));
}

// ---- The floor jump.

TEST_F(IsshokuSokuhatsuRules, CurrentFloor44LeadsTo99OnTheFirstTurnChange) {
    // Floor 43 is the control: it goes through the same ticks and the same turn change and must
    // stay where it is.
    for (const std::uint16_t floor : {43, 44}) {
        SCOPED_TRACE(floor);
        Play(floor, 10);
        DriverTick();
        // No turn change, no jump.
        DriverTick();
        EXPECT_EQ(StateU16(336), floor);
        NewTurn(11);
        const std::uint16_t after = floor == 44 ? 99 : floor;
        // After the jump, word 336 and the snapshot both read 99 while word 340 still holds 44, so
        // code that reads either word sees a different floor.
        EXPECT_EQ(StateU16(336), after);
        EXPECT_EQ(game::TheGameSnapshot().floorIndex, after);
        EXPECT_EQ(StateU16(340), floor);
    }
}

// ---- Floor start.

TEST_F(IsshokuSokuhatsuRules, MapRowsByFloorNumber) {
    struct Case {
        std::uint16_t floorNumber;
        Words section3;
    };
    const Words none(17, 0);
    // Fills the words not listed with zeros, so a case names only the head of its 17-word row.
    const auto row = [](std::initializer_list<std::uint16_t> head) {
        Words words(17, 0);
        std::copy(head.begin(), head.end(), words.begin());
        return words;
    };
    // The floors sit on both sides of each switch: 1 to 2, 7 to 8, 16 to 17, 33 to 34 and 43 to
    // 44. Numbers 0 and 100 lie just outside the range and expect zeros.
    const Case cases[] = {
        {0, none},
        {1, row({10})},
        {2, row({10, 0, 0, 1})},
        {7, row({10, 0, 0, 1})},
        {8, row({10, 0, 1, 2})},
        {16, row({10, 0, 1, 2})},
        {17, row({10, 0, 2, 3, 0, 0, 0, 0, 0, 0, 1})},
        {33, row({10, 0, 2, 3, 0, 0, 0, 0, 0, 0, 1})},
        {34, row({10, 1, 3, 4, 0, 0, 0, 0, 0, 0, 2})},
        {43, row({10, 1, 3, 4, 0, 0, 0, 0, 0, 0, 2})},
        {44, row({0, 10})},
        {99, row({0, 10})},
        {100, none},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floorNumber);
        Dungeon().Enter(5);
        Mem().SetU16(DungeonStateAt(336), c.floorNumber);
        Tick();
        // Must be read before Cds1Map runs, because the expected rows are made from this copy.
        std::vector<Words> section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        Run(&hack::VeyraHack::Cds1Map);
        for (const Words& written : sim::SectionRows(Mem(), game::kSection3, 3, 17)) EXPECT_EQ(written, c.section3);
        // Section 4 keeps every word but 5, 11 and 12.
        for (Words& kept : section4) {
            // Turns the earlier copy into the expected rows: words 5 and 11 become 0 and word 12
            // becomes 32, while the others must match what was there before.
            kept[5] = 0;
            kept[11] = 0;
            kept[12] = 32;
        }
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection4, 2, 17), section4);
    }
}

TEST_F(IsshokuSokuhatsuRules, CategoryWeightsAndFloorBytes) {
    Play();
    // Both bytes start at 7, which is neither expected result, so the 0 and the 99 can only come
    // from a write.
    Mem().SetU8(DungeonStateAt(444), 7);
    Mem().SetU8(DungeonStateAt(448), 7);
    StartFloor(6);
    const Words weights{19, 19, 5, 5, 6, 10, 53, 50, 0, 30, 23, 0, 20, 0, 0};
    // One set of 15 weights has to stand in each row read from the section, whichever floor the
    // row belongs to.
    for (const Words& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) EXPECT_EQ(row, weights);
    EXPECT_EQ(StateU8(448), 99);
    EXPECT_EQ(StateU8(444), 0);
}

}  // namespace
