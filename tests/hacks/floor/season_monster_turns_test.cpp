// Season's monster hook against the simulated game: the season set by hand,
// a monster placed, the per-object pass run on the same or the next floor
// turn, and the record's bytes compared with what the rules write.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/snapshot/game_snapshot.h"
#include "season_fixture.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ObjExtRecord;
using game::ObjField;
using Rec = game::MonsterStatusRecord;
using ByteChanges = std::vector<std::pair<std::uint32_t, std::uint8_t>>;

// The tests pin down byte by byte what a pass does to a monster's record. The usual course is
// Start for floor and season, MonsterOfId for the monster and its fields, a copy of the record,
// then Pass on the same turn or NextTurn on the next, and last Changed, whose list must equal the
// one the test built. A write too many therefore fails just as a missing one does. The copy has to
// come after the last field is set and before the pass, or the setup would count as a change. The
// plain name lets the first-visit rules in.
const std::string kUnmarked = "ケルナ";
// With the '+' already at its end the name keeps the mark and the first-visit rules out of the
// result, so the turn rules and the steady rules can be checked alone.
const std::string kMarked = "ケルナ+";

// Expected changes are built as {offset, new byte} lists with Mark and AddWord, put in order by
// Sort where needed, and compared with the list from Changed. Start comes before MonsterOfId in
// every test; both return an object on which event flags or further fields can be set before the
// pass.
class SeasonMonsterTurnsTest : public SeasonTest {
protected:
    // Season on `floor` in `season`, no event flags.
    Season& Start(std::uint16_t floor, Season::Season season) {
        // The season is assigned on the hack that Play returns, so the pass sees the case's season
        // whatever Play left there.
        Season& hack = Play(floor);
        hack.season = season;
        return hack;
    }
    // A monster of the type id at record 300, named `name`.
    CharaBuilder MonsterOfId(std::uint32_t id, const std::string& name = kUnmarked) {
        // Placing a monster takes family and level while the rules go by type id, so the id is
        // looked up first; 222, for one, gives family 97.
        const game::MonsterIndexEntry entry = game::MonsterIndexEntryOf(id).value();
        return PlaceMonster(entry.family, entry.level, 20, 20, name);
    }
    // Pass alone stays on the current floor turn, so rules bound to a new turn do not fire there.
    // Moving the counter one past the snapshot's value is what lets them run. The sum is an int
    // and is cut back to 16 bits.
    std::vector<Write> NextTurn() {
        SetTurns(static_cast<std::uint16_t>(game::TheGameSnapshot().floorTurns + 1));
        return Pass();
    }
    // The record's bytes that differ from `before`, as {offset, new byte}.
    ByteChanges Changed(const game::ObjRecordBuffer& before) {
        const game::ObjRecordBuffer now = ReadRecord();
        ByteChanges changed;
        // Offsets are visited upwards, so the list comes out in ascending order. Vectors compare
        // element by element, and an expected list in another order would fail even with the right
        // bytes.
        for (std::uint32_t k = 0; k < now.size(); ++k) {
            if (now[k] != before[k]) changed.emplace_back(k, now[k]);
        }
        return changed;
    }
    // The mark appended to the unmarked name.
    static std::pair<std::uint32_t, std::uint8_t> Mark() {
        // The offset counts the name's bytes, not its characters. Only one byte is listed, so the
        // byte after the '+' must be the same before and after the pass.
        return {CharaRecord::kName.Offset() + static_cast<std::uint32_t>(kUnmarked.size()), '+'};
    }
    // Words lie low byte first. Changed reports only bytes that differ, so a half that stays the
    // same must be left out here: 3 to 0xFFFF gives two entries, 5 to 1 gives the low byte alone,
    // and equal values give none.
    static void AddWord(ByteChanges& bytes, ObjField<std::uint16_t> field, std::uint16_t old, std::uint16_t value) {
        const std::uint32_t at = field.Offset();
        if ((old & 0xFF) != (value & 0xFF)) bytes.emplace_back(at, static_cast<std::uint8_t>(value & 0xFF));
        if ((old >> 8) != (value >> 8)) bytes.emplace_back(at + 1, static_cast<std::uint8_t>(value >> 8));
    }
    // Pairs order by offset first, which matches the order of Changed. It is needed wherever
    // entries of several fields are added out of offset order.
    static void Sort(ByteChanges& bytes) { std::sort(bytes.begin(), bytes.end()); }
    // The extension record lies outside the bytes that Changed compares, so it is read on its own.
    // The monster must have been given one with WithExtRecord.
    std::uint8_t ExtByte0() { return Mem().U8(game.ExtRecord(kRecord) + ObjExtRecord::kByte0.Offset()); }
};

// ---- The first visit of an unmarked monster.

TEST_F(SeasonMonsterTurnsTest, ThePumpkinKingTurnsInvisibleInAutumnAndItsExtensionTakes17) {
    // The record's own changes are expected to be the same in both runs, so a monster without an
    // extension record still gets the rest of the rule.
    for (const bool withExt : {true, false}) {
        SCOPED_TRACE(withExt ? "with ext" : "without ext");
        Start(40, Season::kAutumn);
        CharaBuilder monster = MonsterOfId(195).Set(CharaRecord::kInvisibleCounter, 3);
        if (withExt) monster.WithExtRecord();
        const game::ObjRecordBuffer before = ReadRecord();
        Pass();
        ByteChanges expected{{CharaRecord::kSubState.Offset(), 9}, Mark()};
        // 3 is 0x0003, so both halves turn to 0xFF and the word adds two entries beside the
        // sub-state and the mark.
        AddWord(expected, CharaRecord::kInvisibleCounter, 3, 0xFFFF);
        Sort(expected);
        EXPECT_EQ(Changed(before), expected);
        if (withExt) {
            EXPECT_EQ(ExtByte0(), 17);
        }
    }
}

// Type and extension record are as in the autumn test and only the season differs, which ties the
// sub-state and the counter to autumn, while the mark comes in summer too.
TEST_F(SeasonMonsterTurnsTest, ThePumpkinKingOfOtherSeasonsOnlyTakesTheMark) {
    Start(40, Season::kSummer);
    MonsterOfId(195).WithExtRecord();
    const game::ObjRecordBuffer before = ReadRecord();
    Pass();
    EXPECT_EQ(Changed(before), (ByteChanges{Mark()}));
    // Byte 0 reads 0 when the rule does not apply, so the 17 of the autumn test is the pass's own
    // write.
    EXPECT_EQ(ExtByte0(), 0);
}

// On deep winter floors a ghost warrior held back (byte +60 at 8, no
// extension record, extension byte 0 at 17) is left whole; any other takes
// the routines of type 200.
TEST_F(SeasonMonsterTurnsTest, TheGhostWarriorOfDeepWinterFloorsTakesTheRoutinesOfType200UnlessHeldBack) {
    // The cases rest on id 222 being of this family. If the index table says otherwise the test
    // stops here instead of failing later in unclear byte lists.
    ASSERT_EQ(game::MonsterIndexEntryOf(222)->family, 97);
    struct Case {
        std::uint16_t floor;
        Season::Season season;
        std::uint8_t byte60;
        bool withExt;
        std::uint8_t extByte0;
        bool untouched;
        bool routinesOf200;
    };
    // The first three rows each have a single reason to be held back. The next three have none,
    // and the 5 on floor 80 shows that a non-zero extension byte is not enough. The last two,
    // floor 79 and autumn, take the mark alone although byte +60 is 8.
    const Case cases[] = {
        {85, Season::kWinter, 8, true, 0, true, false},
        {85, Season::kWinter, 0, false, 0, true, false},
        {85, Season::kWinter, 0, true, 17, true, false},
        {85, Season::kWinter, 0, true, 0, false, true},
        {80, Season::kWinter, 0, true, 5, false, true},
        {99, Season::kWinter, 0, true, 0, false, true},
        {79, Season::kWinter, 8, true, 0, false, false},
        {85, Season::kAutumn, 8, true, 0, false, false},
    };
    // Paired by index with `sources` below: routine word 1 is filled from kRoutine2, word 2 from
    // kRoutine8, and so on. Both lists must keep the same order and length.
    constexpr ObjField<std::uint16_t> kRoutines[] = {CharaRecord::kRoutineWords[1], CharaRecord::kRoutineWords[2],
                                                     CharaRecord::kRoutineWords[3], CharaRecord::kRoutineWords[4]};
    const game::MonsterStatusAll of200 = PristineStatus(game::Monster(200));
    const game::StatusWord sources[] = {Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " season " << c.season << " +60 " << +c.byte60
                                        << " ext " << c.withExt << " ext+0 " << +c.extByte0);
        Start(c.floor, c.season);
        CharaBuilder monster = MonsterOfId(222).Set(CharaRecord::kByte60, c.byte60);
        // A known start value of 1 makes a replaced routine show up as a change, while one left
        // alone stays at 1.
        for (const ObjField<std::uint16_t> routine : kRoutines) monster.Set(routine, 1);
        if (c.withExt) {
            monster.WithExtRecord();
            Mem().SetU8(game.ExtRecord(kRecord) + ObjExtRecord::kByte0.Offset(), c.extByte0);
        }
        const game::ObjRecordBuffer before = ReadRecord();
        const std::vector<Write> writes = Pass();
        if (c.untouched) {
            // Not even the mark is expected here. Changed cannot see a write that stores the value
            // already there, so RecordWritten is checked as well.
            EXPECT_TRUE(Changed(before).empty());
            EXPECT_FALSE(RecordWritten());
            continue;
        }
        ByteChanges expected{Mark()};
        if (c.routinesOf200) {
            for (std::size_t k = 0; k < std::size(kRoutines); ++k) {
                AddWord(expected, kRoutines[k], 1, of200.Status()[sources[k]]);
            }
        }
        Sort(expected);
        EXPECT_EQ(Changed(before), expected);
    }
}

TEST_F(SeasonMonsterTurnsTest, TheAutumnOfSportsRaisesTheNormalSpeedAndBelowTo3) {
    struct Case {
        bool sports;
        std::uint16_t speed;
        bool raised;
    };
    // Speeds 1 and 2 go up to 3, while 3 and 4 stay, so the rule lifts slow monsters and does not
    // slow fast ones. The last row has the same season without the event and keeps speed 2.
    const Case cases[] = {{true, 1, true}, {true, 2, true}, {true, 3, false}, {true, 4, false}, {false, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sports " << c.sports << " speed " << c.speed);
        Season& hack = Start(30, Season::kAutumn);
        hack.events.autumnOfSports = c.sports;
        CharaBuilder monster = MonsterOfId(200);
        for (std::size_t k = 0; k < 3; ++k) monster.Set(CharaRecord::kSpeeds[k], c.speed);
        const game::ObjRecordBuffer before = ReadRecord();
        Pass();
        ByteChanges expected{Mark()};
        if (c.raised) {
            // All three speed words start at the same value and all three are expected to be
            // raised; 1 to 3 changes only the low byte of each.
            for (std::size_t k = 0; k < 3; ++k) AddWord(expected, CharaRecord::kSpeeds[k], c.speed, 3);
        }
        Sort(expected);
        EXPECT_EQ(Changed(before), expected);
    }
}

// The floor's stored status gives an unmarked monster its name and colour
// before the mark; a marked one keeps its own.
TEST_F(SeasonMonsterTurnsTest, TheStoredStatusNamesUnmarkedMonstersOnly) {
    for (const std::string& name : {kUnmarked, kMarked}) {
        SCOPED_TRACE(name);
        Season& hack = Start(30, Season::kSpring);
        // The status is changed after Start and before the pass, since it is the hack returned by
        // Start that the pass reads it from.
        hack.monsterStatus.Modify(200, [](game::MonsterStatusAll& s) { s.SetName("Oshibe", 5); });
        MonsterOfId(200, name);
        const game::ObjRecordBuffer before = ReadRecord();
        Pass();
        if (name == kMarked) {
            EXPECT_TRUE(Changed(before).empty());
            continue;
        }
        const game::ObjRecordBuffer now = ReadRecord();
        // The '+' behind the new name shows the order of the two steps: had the mark been put on
        // first, the stored name would have replaced it.
        EXPECT_EQ(game::CharaName(game::ConstObjView(now)), "Oshibe+");
        EXPECT_EQ(now[CharaRecord::kByte497.Offset()], 5);
    }
}

// A marked monster keeps its first-visit rules out but takes the new turn's.
TEST_F(SeasonMonsterTurnsTest, AMarkedMonsterGetsOnlyTheNewTurnChanges) {
    Season& hack = Start(30, Season::kAutumn);
    hack.events.autumnOfSports = true;
    MonsterOfId(205, kMarked).Set(CharaRecord::kAngerCounter, 4);
    const game::ObjRecordBuffer before = ReadRecord();
    NextTurn();
    ByteChanges expected;
    // The sports event is on, yet neither a speed nor a mark is listed, because the monster is
    // marked. Low and high byte are added in offset order, so no Sort is needed.
    AddWord(expected, CharaRecord::kAngerCounter, 4, 0xFFFF);
    EXPECT_EQ(Changed(before), expected);
}

// ---- The new turn's rules by monster type.

TEST_F(SeasonMonsterTurnsTest, NewTurnCountersByTypeAndSeason) {
    struct Case {
        std::uint32_t type;
        Season::Season season;
        ObjField<std::uint16_t> counter;
        std::uint16_t before;
        std::uint16_t after;
    };
    constexpr auto kAnger = CharaRecord::kAngerCounter;
    constexpr auto kSealed = CharaRecord::kSealedCounter;
    // For 189 a count above 1 is cut to 1, while 0 and 1 stay. Types 205, 208, 243 and 245 get
    // 0xFFFF in autumn even from 0, and their neighbours 204 and 246 do not. Type 344 gets it in
    // spring and winter alike. The sealed counter follows the same pattern in summer for 246 and
    // 248, but not for 249.
    const Case cases[] = {
        {189, Season::kSummer, kAnger, 5, 1},      {189, Season::kWinter, kAnger, 2, 1},
        {189, Season::kSummer, kAnger, 1, 1},      {189, Season::kSummer, kAnger, 0, 0},
        {205, Season::kAutumn, kAnger, 3, 0xFFFF}, {208, Season::kAutumn, kAnger, 0, 0xFFFF},
        {243, Season::kAutumn, kAnger, 3, 0xFFFF}, {245, Season::kAutumn, kAnger, 3, 0xFFFF},
        {204, Season::kAutumn, kAnger, 3, 3},      {246, Season::kAutumn, kAnger, 3, 3},
        {205, Season::kWinter, kAnger, 3, 3},      {344, Season::kSpring, kAnger, 3, 0xFFFF},
        {344, Season::kWinter, kAnger, 0, 0xFFFF}, {246, Season::kSummer, kSealed, 0, 0xFFFF},
        {248, Season::kSummer, kSealed, 7, 0xFFFF}, {249, Season::kSummer, kSealed, 7, 7},
        {246, Season::kSpring, kSealed, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " season " << c.season);
        Start(30, c.season);
        MonsterOfId(c.type, kMarked).Set(c.counter, c.before);
        const game::ObjRecordBuffer before = ReadRecord();
        NextTurn();
        ByteChanges expected;
        // Rows with equal values add nothing, so they demand that the pass leaves the whole record
        // alone.
        AddWord(expected, c.counter, c.before, c.after);
        EXPECT_EQ(Changed(before), expected);
    }
}

TEST_F(SeasonMonsterTurnsTest, SpringMarksMonstersWithBit1OfTheirMovementByte) {
    struct Case {
        Season::Season season;
        std::uint8_t move1;
        std::uint8_t flags102;
        std::uint8_t after;
    };
    // Bit 0x02 of the movement byte adds 0x20 to the flags and keeps the others: 0x01 becomes
    // 0x21. With 0x83 the bit is there too, but 0x20 is already set, so nothing changes.
    const Case cases[] = {
        {Season::kSpring, 0x02, 0x01, 0x21},
        {Season::kSpring, 0x83, 0x20, 0x20},
        {Season::kSpring, 0x01, 0x00, 0x00},
        {Season::kSummer, 0x02, 0x00, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << c.season << " +342 " << +c.move1 << " +102 " << +c.flags102);
        Start(30, c.season);
        MonsterOfId(200, kMarked).Set(CharaRecord::kMove1, c.move1).Set(CharaRecord::kFlagByte102, c.flags102);
        const game::ObjRecordBuffer before = ReadRecord();
        // Pass stays on the same turn, so this rule holds without waiting for a new one.
        Pass();
        ByteChanges expected;
        if (c.after != c.flags102) expected.emplace_back(CharaRecord::kFlagByte102.Offset(), c.after);
        EXPECT_EQ(Changed(before), expected);
    }
}

// HP 10 of 100 gains the floor band's points over one turn.
TEST_F(SeasonMonsterTurnsTest, SummerRegeneratesMonstersWithBit0OfTheSecondMovementByteByFloor) {
    struct Case {
        std::uint16_t floor;
        Season::Season season;
        std::uint8_t move2;
        std::uint16_t word405;
        std::uint16_t hp;
    };
    // The rows sit on both edges of each band: floor 8 gives nothing, 9 to 49 give 1 point, 50 to
    // 79 give 3, 80 to 89 give 5 and 90 to 99 give 10. The last three rows each break one
    // condition on floor 50: the movement bit, the season, and word +405 being 0.
    const Case cases[] = {
        {8, Season::kSummer, 0x01, 0, 10},  {9, Season::kSummer, 0x01, 0, 11},  {49, Season::kSummer, 0x01, 0, 11},
        {50, Season::kSummer, 0x01, 0, 13}, {79, Season::kSummer, 0x01, 0, 13}, {80, Season::kSummer, 0x01, 0, 15},
        {89, Season::kSummer, 0x81, 0, 15}, {90, Season::kSummer, 0x01, 0, 20}, {99, Season::kSummer, 0x01, 0, 20},
        {50, Season::kSummer, 0x02, 0, 10}, {50, Season::kAutumn, 0x01, 0, 10}, {50, Season::kSummer, 0x01, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " season " << c.season << " +343 " << +c.move2);
        Start(c.floor, c.season);
        MonsterOfId(200, kMarked)
            .Hp(10)
            .Set(CharaRecord::kMaxHp, 100)
            .Set(CharaRecord::kMove2, c.move2)
            .Set(CharaRecord::kWord405, c.word405);
        const game::ObjRecordBuffer before = ReadRecord();
        NextTurn();
        ByteChanges expected;
        AddWord(expected, CharaRecord::kHp, 10, c.hp);
        EXPECT_EQ(Changed(before), expected);
    }
}

TEST_F(SeasonMonsterTurnsTest, SleeplessNightsSetBit0OfFlagByte101) {
    for (const std::uint8_t flags : {0x00, 0x40, 0x01}) {
        SCOPED_TRACE(+flags);
        Season& hack = Start(30, Season::kSummer);
        hack.events.sleeplessNights = true;
        MonsterOfId(200, kMarked).Set(CharaRecord::kFlagByte101, flags);
        const game::ObjRecordBuffer before = ReadRecord();
        Pass();
        ByteChanges expected;
        // 0x00 becomes 0x01 and 0x40 becomes 0x41, so the other bits are kept; 0x01 already has
        // the bit and must give an empty list.
        if ((flags & 0x01) == 0) expected.emplace_back(CharaRecord::kFlagByte101.Offset(), flags | 0x01);
        EXPECT_EQ(Changed(before), expected);
    }
}

// ---- Steady ticks.

// Marked monsters whose rules hold already, and one that only a new turn
// would change: a tick without a new turn writes nothing at all.
TEST_F(SeasonMonsterTurnsTest, ASteadyTickWithMarkedMonstersWritesNothing) {
    Season& hack = Start(85, Season::kSpring);
    hack.events.sleeplessNights = true;
    MonsterOfId(344, kMarked)
        .Set(CharaRecord::kAngerCounter, 5)
        .Set(CharaRecord::kMove1, 0x02)
        .Set(CharaRecord::kFlagByte102, 0x20)
        .Set(CharaRecord::kFlagByte101, 0x01)
        .WithExtRecord();
    // The list of writes itself must be empty, which also catches a write of an unchanged value.
    // The second pass shows that the first left nothing behind that would make a later tick write.
    EXPECT_TRUE(Pass().empty());
    EXPECT_TRUE(Pass().empty());
}

}  // namespace
}  // namespace sim
