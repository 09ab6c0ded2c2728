/*
 * Checks how four hack classes change a simulated game: turn and floor counters, hero values,
 * monsters, items and the granted boxes. Most tests walk a table of cases whose DragonPlay member
 * pointer starts one class on a floor at a turn; the test then places a monster or item or sets a
 * field, lets NewTurn present a turn number and reads game memory back. Where a whole record
 * matters, the test copies it after placement, edits the expected changes into the copy and
 * compares both byte by byte, so a stray write fails as well. The copy therefore has to be taken
 * after the set-up and before the turn.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "dragon_fixture.h"
#include "game/records/chara_record.h"
#include "game/records/ereki_box.h"
#include "game/records/obj_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "support/status_in_game.h"
#include "hack/current_hack.h"
#include "hack/hack_factory.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using sim::DragonPlay;

// Adds nothing to sim::DragonTest; it gives the tests a suite name of their own.
class DragonHacksTest : public sim::DragonTest {};

// The refusal comes first, so the null check shows that answering no leaves the context without a
// hack before a later yes selects one.
TEST_F(DragonHacksTest, RestartQuestionSelectsOnYesAndCancelsOnNo) {
    AnswerRestart(false);
    EXPECT_FALSE(hack::MakeCurrentHack(hack::TheHackContext(), hack::MakeFactory<hacks::VeyraHackPonto>(), 0));
    EXPECT_EQ(hack::TheHackContext().hack, nullptr);
    AnswerRestart(true);
    EXPECT_TRUE(hack::MakeCurrentHack(hack::TheHackContext(), hack::MakeFactory<hacks::VeyraHackPonto>(), 0));
}

// The rows sit on both edges of the range: 4 stays 4, 5 and 48 become 49, and 49 stays 49. The 5
// and 48 rows fail if either bound moves inwards.
TEST_F(DragonHacksTest, FloorsFiveToFortyEightLeadToFortyNine) {
    struct Case {
        DragonPlay play;
        std::uint16_t floor;
        std::uint16_t expected;
    };
    const Case cases[] = {
        {sim::kPlayDragon, 5, 49},          {sim::kPlayDragon, 4, 4},         {sim::kPlayDragon, 49, 49},
        {sim::kPlayPonto, 48, 49},          {sim::kPlayPonto2Hard, 5, 49},    {sim::kPlayPonto2VeryHard, 30, 49},
        {sim::kPlayPonto2VeryHard, 49, 49},
    };
    const game::GameAddress field = DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        (this->*c.play)(c.floor, 10);
        // Written right before the turn so that the value read afterwards can be compared with a
        // known start.
        Mem().SetU16(field, c.floor);
        NewTurn(11);
        EXPECT_EQ(Mem().U16(field), c.expected);
    }
}

// Each row gives the turn presented to the hack and the counter value found afterwards. For
// Dragon, turn 1001 ends at 1160, while 1000 lies just before that stretch and stays 1000.
TEST_F(DragonHacksTest, FloorTurnCounterJumpsOverItsStretches) {
    struct Case {
        DragonPlay play;
        std::uint16_t floor;
        std::uint16_t turns;
        std::uint16_t expected;
    };
    // The stretches depend on class and floor. For Ponto2VeryHard turn 860 ends at 861 on floor 92
    // but at 901 on floor 89, and turn 1291 moves to 1292 on floor 92 yet stays as it is on floor
    // 98. Rows whose turn equals the expected value pin the places where no jump may happen.
    const Case cases[] = {
        {sim::kPlayDragon, 5, 849, 850},          {sim::kPlayDragon, 5, 850, 850},
        {sim::kPlayDragon, 5, 1001, 1160},        {sim::kPlayDragon, 5, 1000, 1000},
        {sim::kPlayDragon, 5, 1301, 1490},        {sim::kPlayPonto, 5, 849, 850},
        {sim::kPlayPonto2Hard, 5, 849, 901},      {sim::kPlayPonto2Hard, 5, 901, 901},
        {sim::kPlayPonto2Hard, 92, 1001, 1252},   {sim::kPlayPonto2Hard, 5, 1499, 1500},
        {sim::kPlayPonto2VeryHard, 92, 860, 861}, {sim::kPlayPonto2VeryHard, 92, 1291, 1292},
        {sim::kPlayPonto2VeryHard, 97, 1292, 1292}, {sim::kPlayPonto2VeryHard, 89, 860, 901},
        {sim::kPlayPonto2VeryHard, 98, 1291, 1291},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.floor << " " << c.turns);
        (this->*c.play)(c.floor, 1);
        PlaceType79();
        NewTurn(c.turns);
        // This reads the counter the hack may have moved, so it equals the number given to NewTurn
        // just in the rows without a jump.
        EXPECT_EQ(FloorTurns(), c.expected);
    }
}

// Two kinds of rule are covered. Dragon lowers a level of 35 to 30 but leaves 150 alone, so its
// rule is not a plain upper limit. The Ponto classes replace level 12 by a value that, for the
// Ponto2 classes, follows the turn counter.
TEST_F(DragonHacksTest, HeroLevelByClassAndCounter) {
    struct Case {
        DragonPlay play;
        std::uint16_t floor;
        std::uint16_t turns;
        std::uint8_t level;
        std::uint8_t expected;
    };
    // For Ponto2Hard the level is not monotonic over the turns: 99 at 952, 51 at 1000, 99 again at
    // 1100, 50 at 1252, 2 at 1300 and 1 at 1500. Ponto2VeryHard gives 139 at turn 912 on floor 92,
    // but 99 at the same turn on floor 89.
    const Case cases[] = {
        {sim::kPlayDragon, 5, 10, 35, 30},           {sim::kPlayDragon, 5, 10, 150, 150},
        {sim::kPlayDragon, 5, 10, 30, 30},           {sim::kPlayPonto, 5, 10, 12, 99},
        {sim::kPlayPonto2Hard, 5, 952, 12, 99},      {sim::kPlayPonto2Hard, 5, 1000, 12, 51},
        {sim::kPlayPonto2Hard, 5, 1252, 12, 50},     {sim::kPlayPonto2Hard, 5, 1300, 12, 2},
        {sim::kPlayPonto2Hard, 5, 1500, 12, 1},      {sim::kPlayPonto2Hard, 5, 1100, 12, 99},
        {sim::kPlayPonto2Hard, 92, 912, 12, 99},     {sim::kPlayPonto2VeryHard, 92, 912, 12, 139},
        {sim::kPlayPonto2VeryHard, 89, 912, 12, 99}, {sim::kPlayPonto2VeryHard, 90, 1000, 12, 51},
    };
    for (const Case& c : cases) {
        // The level is widened to int because a std::uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << c.floor << " " << c.turns << " " << int{c.level});
        (this->*c.play)(c.floor, 5);
        SetHeroU8(CharaRecord::kLevel.Offset(), c.level);
        NewTurn(c.turns);
        EXPECT_EQ(HeroU8(CharaRecord::kLevel.Offset()), c.expected);
    }
}

TEST_F(DragonHacksTest, DragonCapsExperienceAndPontoMaximumHp) {
    PlayAs<hacks::VeyraHackDragon>(5, 5);
    Mem().SetU32(HeroAt(CharaRecord::kExperience.Offset()), 52001);
    NewTurn(6);
    EXPECT_EQ(HeroU32(CharaRecord::kExperience.Offset()), 52000u);
    // Exactly 52000 is the largest value that stays; together with 52001 above it fixes the limit
    // to the point.
    Mem().SetU32(HeroAt(CharaRecord::kExperience.Offset()), 52000);
    NewTurn(7);
    EXPECT_EQ(HeroU32(CharaRecord::kExperience.Offset()), 52000u);

    PlayAs<hacks::VeyraHackPonto>(5, 5);
    // HP starts equal to the maximum, so lowering the maximum from 20 to 15 must pull the current
    // HP down with it; otherwise the hero would hold 20 of 15.
    SetHeroU16(CharaRecord::kHp.Offset(), 20);
    SetHeroU16(CharaRecord::kMaxHp.Offset(), 20);
    NewTurn(6);
    EXPECT_EQ(HeroU16(CharaRecord::kMaxHp.Offset()), 15);
    EXPECT_EQ(HeroU16(CharaRecord::kHp.Offset()), 15);
}

TEST_F(DragonHacksTest, MealOnTheFirstTurnAfterTheFloorStartValue) {
    struct Case {
        std::uint16_t fullness;
        std::uint16_t expected;
        std::uint16_t thousandths;
    };
    // The meal adds 10 and stops at the maximum of 100. From 91 the sum would be 101, so fullness
    // is cut to 100 and the thousandths are cleared; from 90 it lands exactly on 100 and the 500
    // thousandths stay; from 80 it gives 90.
    const Case cases[] = {{91, 100, 0}, {90, 100, 500}, {80, 90, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullness);
        PlayAs<hacks::VeyraHackPonto2Hard>(5, 901);
        SetHeroU16(CharaRecord::kMaxFullness.Offset(), 100);
        SetHeroU16(CharaRecord::kFullness.Offset(), c.fullness);
        SetHeroU16(CharaRecord::kFullnessThousandths.Offset(), 500);
        // Two turns are run, the start value 901 and the one after it. The row that goes from 80
        // to 90 and not to 100 shows that the pair yields a single meal.
        NewTurn(901);
        NewTurn(902);
        EXPECT_EQ(HeroU16(CharaRecord::kFullness.Offset()), c.expected);
        EXPECT_EQ(HeroU16(CharaRecord::kFullnessThousandths.Offset()), c.thousandths);
    }
}

// A point is taken once 600 units of play time separate the hack's stamp from the present, and the
// stamp then moves to the present. 599 is too early, both from a stamp of 0 and, as 1599 against
// 1000, from a later one.
TEST_F(DragonHacksTest, HungerClockTakesAPointEverySixHundred) {
    struct Case {
        std::uint32_t lastHungerTime;
        std::uint32_t playTime;
        std::uint16_t expected;
        std::uint32_t lastAfter;
    };
    // In the last row the stamp lies ahead of the play time, as 5000 against 600. It still costs a
    // point and pulls the stamp back to 600, so a stale stamp cannot hold hunger off until the
    // play time catches up.
    const Case cases[] = {{0, 599, 50, 0}, {0, 600, 49, 600}, {1000, 1599, 50, 1000}, {5000, 600, 49, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lastHungerTime << " " << c.playTime);
        PlayAs<hacks::VeyraHackPonto2VeryHard>(5, 20);
        // Fetched anew in each round, after PlayAs has selected the class, so that the reference
        // belongs to the hack this round runs.
        auto& hack = Selected<hacks::VeyraHackPonto2VeryHard>();
        hack.lastHungerTime = c.lastHungerTime;
        SetHeroU16(CharaRecord::kMaxFullness.Offset(), 100);
        SetHeroU16(CharaRecord::kFullness.Offset(), 50);
        // Hunger is driven by this play time and not by the floor turn: every row uses turn 21 and
        // still the results differ.
        game.SetWorkArea(game::GameWorkArea::kPlayTime, c.playTime);
        NewTurn(21);
        EXPECT_EQ(HeroU16(CharaRecord::kFullness.Offset()), c.expected);
        EXPECT_EQ(hack.lastHungerTime, c.lastAfter);
    }
}

// Before the wake turn the sleep counter is forced to 0xFFFF; from the wake turn on, a counter of
// 0xFFFF is turned into 1. A monster that is already awake, with 0, must stay at 0 then, or waking
// would put it back to a counted sleep.
TEST_F(DragonHacksTest, MonstersSleepUntilTheWakeTurn) {
    struct Case {
        DragonPlay play;
        std::uint16_t floor;
        std::uint16_t turns;
        std::uint16_t before;
        std::uint16_t expected;
    };
    // The last sleeping and first waking turns are 860 and 861 for Dragon and 910 and 911 for
    // Ponto2Hard. Ponto2VeryHard depends on the floor: at turn 870 a monster wakes on floor 92 and
    // is still put to sleep on floor 89.
    const Case cases[] = {
        {sim::kPlayDragon, 5, 860, 0, 0xFFFF},          {sim::kPlayDragon, 5, 861, 0xFFFF, 1},
        {sim::kPlayDragon, 5, 861, 0, 0},               {sim::kPlayPonto2Hard, 5, 910, 0, 0xFFFF},
        {sim::kPlayPonto2Hard, 5, 911, 0xFFFF, 1},      {sim::kPlayPonto2VeryHard, 92, 870, 0xFFFF, 1},
        {sim::kPlayPonto2VeryHard, 89, 870, 0, 0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.floor << " " << c.turns);
        (this->*c.play)(c.floor, 5);
        PlaceMonster(82, 3).Set(CharaRecord::kSleepCounter, c.before);
        NewTurn(c.turns);
        EXPECT_EQ(Mem().U16(game.Record(kRecord) + CharaRecord::kSleepCounter.Offset()), c.expected);
    }
}

TEST_F(DragonHacksTest, FamilySeventySevenIsRenamedOnce) {
    const std::string renamed = "大店長+";
    struct Case {
        std::string name;
        std::string expected;
    };
    // The second name begins with the first, so it shows that the whole name is matched and not
    // just its beginning.
    const Case cases[] = {{"ケルナ", renamed}, {"ケルナ+", "ケルナ+"}};
    for (const Case& c : cases) {
        PlayAs<hacks::VeyraHackPonto2Hard>(5, 950);
        PlaceMonster(77, 1, 20, 20, c.name);
        const game::GameAddress name = game.Record(kRecord) + CharaRecord::kName.Offset();
        // The expected field starts as a copy of the placed one and gets the new name and a
        // terminator laid over it. Bytes behind the terminator must therefore keep their old
        // content.
        std::vector<std::uint8_t> field = Mem().Bytes(name, CharaRecord::kName.kCount);
        std::copy(c.expected.begin(), c.expected.end(), field.begin());
        // The name has to be shorter than the field, since this index would otherwise lie past its
        // end.
        field[c.expected.size()] = 0;
        NewTurn(951);
        EXPECT_EQ(Mem().Bytes(name, CharaRecord::kName.kCount), field);
    }
}

// The inventory entry `k` as the game holds it.
game::GameAddress EntryOf(sim::Game& game, std::uint32_t k) {
    // This is the address of the entry and not of the item: the entry holds a 32-bit address of an
    // object record, or zero when it is empty.
    return game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kItems[k].Offset();
}

TEST_F(DragonHacksTest, DragonRemakesTheFirstTenEntriesAsErekiBoxes) {
    PlayAs<hacks::VeyraHackDragon>(1, 5);
    game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kFlags, ItemRecord::kFlagBlessed);
    // An address 0x100 below the first record belongs to no record of the table, so the grant has
    // to leave that entry as it is.
    const std::uint32_t outside = game.Record(0).Value() - 0x100;
    Mem().SetU32(EntryOf(game, 1), outside);
    ASSERT_EQ(RunAddHaveItem(), 1);

    EXPECT_EQ(Mem().U32(EntryOf(game, 1)), outside);
    EXPECT_EQ(Mem().U32(EntryOf(game, 10)), 0u);
    // Entry 0 held an item, entry 2 was empty and entry 9 is the last of the ten; the check on
    // entry 10 above fixes the upper end.
    for (const std::uint32_t k : {0u, 2u, 9u}) {
        SCOPED_TRACE(k);
        const game::GameAddress box{Mem().U32(EntryOf(game, k))};
        ASSERT_TRUE(game::ObjRecordIndexAt(box).has_value());
        EXPECT_EQ(Mem().U16(box + ItemRecord::kKind.Offset()), 447);
        EXPECT_EQ(Mem().U16(box + ItemRecord::kKindStamp.Offset()), 447);
        EXPECT_EQ(Mem().U16(box + 390), 130);
        EXPECT_EQ(Mem().U8(box + ItemRecord::kFlags.Offset()) & ItemRecord::kFlagBlessed, 0);
        const std::uint8_t count = Mem().U8(box + ItemRecord::kSealCount.Offset());
        // How many abilities a box holds depends on the box, so the test compares the first count
        // entries of the full list. The ASSERT below keeps begin() + count inside that list.
        const std::vector<std::uint8_t> all{6, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 11, 11, 11, 11, 11};
        ASSERT_LE(count, all.size());
        EXPECT_EQ(Mem().Bytes(box + ItemRecord::kSealIds.Offset(), count),
                  std::vector<std::uint8_t>(all.begin(), all.begin() + count));
    }
    // The occupied entry still points at record 400, so the item was remade in place and not
    // swapped for a new record.
    EXPECT_EQ(Mem().U32(EntryOf(game, 0)), game.Record(400).Value());
}

// Filling stops at the first occupied entry. With an item in entry 0 nothing is added; with the
// first item in entry 2, entries 0 and 1 get boxes and entry 3 stays empty.
TEST_F(DragonHacksTest, Ponto2BoxesFillOnlyTheEmptyEntriesBeforeTheFirstItem) {
    PlayAs<hacks::VeyraHackPonto2Hard>(5, 5);
    MarkInventoryRecord();
    SetTotalTurns(40);
    game.Item(400).Kind(2).InInventory(0);
    NewTurn(6);
    EXPECT_EQ(Mem().U32(EntryOf(game, 1)), 0u);

    PlayAs<hacks::VeyraHackPonto2Hard>(5, 5);
    MarkInventoryRecord();
    SetTotalTurns(40);
    // The first half put record 400 into this entry, so it is emptied by hand to let the first
    // item sit in entry 2.
    Mem().SetU32(EntryOf(game, 0), 0);
    game.Item(401).Kind(2).InInventory(2);
    NewTurn(6);
    const game::GameAddress box{Mem().U32(EntryOf(game, 0))};
    ASSERT_TRUE(game::ObjRecordIndexAt(box).has_value());
    EXPECT_EQ(Mem().U16(box + ItemRecord::kKind.Offset()), 447);
    // The word at offset 390 is 330 for this class, where Dragon's boxes carry 130.
    EXPECT_EQ(Mem().U16(box + 390), 330);
    EXPECT_NE(Mem().U32(EntryOf(game, 1)), 0u);
    EXPECT_EQ(Mem().U32(EntryOf(game, 3)), 0u);
}

TEST_F(DragonHacksTest, DrainedBoxTurnsCursedOnce) {
    struct Case {
        std::uint8_t flags;
        std::uint8_t expected;
        bool written;
    };
    // The row that starts cursed expects no write at all, which is what keeps the rule from
    // repeating each turn.
    const Case cases[] = {
        {ItemRecord::kFlagBlessed, ItemRecord::kFlagCursed, true},
        {ItemRecord::kFlagCursed, ItemRecord::kFlagCursed, false},
        {0, ItemRecord::kFlagCursed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.flags});
        PlayAs<hacks::VeyraHackPonto>(5, 5);
        // A known item is used so that the rules for new boxes, which would write to the record
        // themselves, do not blur the check for writes. The gauge of 10 out of 30 is the drained
        // state under test.
        PlaceKnownItem(447).Set(ItemRecord::kFlags, c.flags).Set(ItemRecord::kGauge, 10).Set(ItemRecord::kGaugeMax, 30);
        NewTurn(6);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & (ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed), c.expected);
        // The flags alone cannot tell an untouched record from one rewritten with the same value,
        // hence the look at the recorded writes.
        EXPECT_EQ(!RecordWrites().empty(), c.written);
    }
}

// Each row builds the status record expected after a floor start from a monster's own record plus
// a chain of changes. Fields the chain does not name must keep the base monster's values, because
// the whole record is compared.
TEST_F(DragonHacksTest, FloorStartWritesEachClassesMonsterStatuses) {
    using Rec = game::MonsterStatusRecord;
    constexpr game::StatusWord kWord20{20};
    constexpr game::StatusWord kWord22{22};
    // The builder is taken and returned by value, so this helper and the next can be nested and
    // their result chained further.
    const auto sleepless = [](sim::ExpectedStatus e) {
        return e.B(Rec::kSleep, 0).B(Rec::kWake46, 0).B(Rec::kWake47, 0);
    };
    const auto routinesOf200 = [](sim::ExpectedStatus e) {
        return e.From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}, 200);
    };
    struct Case {
        const char* name;
        DragonPlay play;
        int key;
        game::MonsterStatusBuffer expected;
    };
    // The key is the monster whose record is read, which need not be the one the expectation
    // starts from: monster 174 is expected to look like 168 with some fields taken from 200 and
    // 191. Monster 348 appears twice because Ponto and Ponto2VeryHard differ in the last two S
    // values, the drop rate and the drop item.
    const Case cases[] = {
        {"dragon 189", sim::kPlayDragon, 189,
         sleepless(routinesOf200(sim::ExpectedStatus(189).S(20000, 155, 30, 6, 9999))
                       .From({Rec::kRoutine14, Rec::kRoutine16}, 348))
             .record},
        {"ponto 348", sim::kPlayPonto, 348,
         sim::ExpectedStatus(348)
             .S(20000, 155, 30, 6, 9999)
             .W(Rec::kWord28, 64)
             .From({Rec::kRoutine4}, 200)
             .B(Rec::kSleep, 0).B(Rec::kDropRate, 0).B(Rec::kWake46, 0).B(Rec::kWake47, 0).W(Rec::kDropItem, 0)
             .W(kWord20, 0x0936).W(kWord22, 0x0938)
             .record},
        {"very hard 348", sim::kPlayPonto2VeryHard, 348,
         sim::ExpectedStatus(348)
             .S(20000, 155, 30, 2, 0)
             .W(Rec::kWord28, 64)
             .From({Rec::kRoutine4}, 200)
             .B(Rec::kSleep, 0).B(Rec::kDropRate, 0x20).B(Rec::kWake46, 0).B(Rec::kWake47, 0).W(Rec::kDropItem, 0x9E)
             .W(kWord20, 0x0936).W(kWord22, 0x0938)
             .record},
        {"hard 174 from 168", sim::kPlayPonto2Hard, 174,
         sleepless(routinesOf200(sim::ExpectedStatus(168)))
             .From({Rec::kRoutine0}, 200).From({Rec::kRoutine4}, 191).W(Rec::kRoutine18, 0x092C)
             .record},
        {"very hard 213", sim::kPlayPonto2VeryHard, 213,
         sleepless(sim::ExpectedStatus(213).S(450, 60, 100, 6, 0)).record},
        {"hard 50", sim::kPlayPonto2Hard, 50, sim::ExpectedStatus(50).S(100, 5000, 99, 2, 0).record},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (this->*c.play)(5, 10);
        // The statuses are written when a floor starts, so the play call on floor 5 is followed by
        // a fresh start on floor 6 before the record is read.
        StartFloor(6);
        EXPECT_EQ(sim::StatusRecordInGame(game, game::Monster(c.key)), c.expected);
    }
}


// The bytes in which two records differ: {offset, held, expected} each.
std::vector<std::array<int, 3>> DifferingBytes(const game::ObjRecordBuffer& held,
                                               const game::ObjRecordBuffer& expected) {
    // Comparing this list with an empty one, rather than the buffers directly, makes a failure
    // print just the offsets and values that are off.
    std::vector<std::array<int, 3>> differing;
    for (std::size_t k = 0; k < held.size(); ++k) {
        // The offset needs its cast because a braced list does not accept a narrowing from
        // std::size_t to int.
        if (held[k] != expected[k]) differing.push_back({static_cast<int>(k), held[k], expected[k]});
    }
    return differing;
}
// The buffer's seal slots and count set to `ids`, the rest of the slots empty.
void PutSeals(game::ObjRecordBuffer& record, const std::vector<std::uint8_t>& ids) {
    // All sixteen slots are cleared before the copy, so a short list leaves no old ids behind it.
    // The list may hold at most sixteen ids, as the copy does not check its length.
    std::fill_n(record.begin() + ItemRecord::kSealIds.Offset(), 16, 0);
    std::copy(ids.begin(), ids.end(), record.begin() + ItemRecord::kSealIds.Offset());
    record[ItemRecord::kSealCount.Offset()] = static_cast<std::uint8_t>(ids.size());
}
// T is deduced from the field and from the value, so both must agree exactly: a 16-bit field needs
// std::uint16_t{0}, and a plain 0 does not compile.
template <typename T>
void PutValue(game::ObjRecordBuffer& record, game::ObjField<T> field, T value) {
    game::ObjView(record).Set(field, value);
}
// The seal rebuild of a sealed item: the seal-bit bytes as the game holds them (the rebuild has its own tests), the
// item identified with its seal effects on.
void TakeSealBits(game::ObjRecordBuffer& expected, const game::ObjRecordBuffer& held) {
    // Since these sixteen bytes come from the held record, a later comparison says nothing about
    // them.
    std::copy_n(held.begin() + ItemRecord::kSealBits.Offset(), 16, expected.begin() + ItemRecord::kSealBits.Offset());
    // The two bits are added to whatever flags the expected record has, so a caller that sets the
    // flags as a whole must do that before this call.
    expected[ItemRecord::kFlags.Offset()] |= ItemRecord::kFlagIdentified | ItemRecord::kFlagSealEffects;
}
// `count` abilities of each id in order.
std::vector<std::uint8_t> Abilities(std::initializer_list<std::pair<std::uint8_t, int>> runs) {
    // The pairs {6, 1} and {7, 4} give 6, 7, 7, 7, 7. Order matters, because a box with fewer
    // slots keeps the front of the list.
    std::vector<std::uint8_t> ids;
    for (const auto& [id, count] : runs) ids.insert(ids.end(), static_cast<std::size_t>(count), id);
    return ids;
}

// Sixteen ids, 1 + 4 + 6 + 5, enough for a box with all slots open. The lists live at namespace
// scope because the case tables below refer to them by reference.
const std::vector<std::uint8_t> kDragonList = Abilities({{6, 1}, {7, 4}, {8, 6}, {11, 5}});
// Twelve ids, expected in Ponto's starting boxes; a box Ponto finds on the floor is expected to
// carry kDragonList instead.
const std::vector<std::uint8_t> kPontoList = Abilities({{6, 1}, {8, 6}, {11, 5}});
const std::vector<std::uint8_t> kPonto2List = Abilities({{6, 1}, {11, 15}});
// Ten ids for kind 449, so even a box with sixteen slots keeps six of them empty.
const std::vector<std::uint8_t> kSmallBoxList = Abilities({{6, 1}, {11, 9}});

// A new box found on the floor, byte for byte: its abilities as far as its capacity, level 99 (4 more on both
// gauges a level, the level's experience), the gauge word but on kind 449, and the stamp.
TEST_F(DragonHacksTest, NewBoxesTakeTheirClassesAbilities) {
    struct Case {
        const char* name;
        DragonPlay play;
        std::uint16_t kind;
        std::uint8_t capacity;
        const std::vector<std::uint8_t>& abilities;
        std::uint16_t gaugeWord;
    };
    // A marker that differs from both 130 and 330, so that the row for kind 449 can show that the
    // gauge word was not written.
    constexpr std::uint16_t kUntouched = 0x1234;
    const Case cases[] = {
        {"dragon", sim::kPlayDragon, 447, 16, kDragonList, 130},
        {"dragon, five slots", sim::kPlayDragon, 447, 5, kDragonList, 130},
        {"ponto", sim::kPlayPonto, 447, 16, kDragonList, 330},
        {"hard", sim::kPlayPonto2Hard, 447, 16, kPonto2List, 330},
        {"very hard", sim::kPlayPonto2VeryHard, 447, 16, kPonto2List, 330},
        {"hard, kind 449", sim::kPlayPonto2Hard, 449, 16, kSmallBoxList, kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (this->*c.play)(5, 10);
        PlaceItem(c.kind, 0, ItemRecord::kFlagBlessed)
            .Set(ItemRecord::kSealCapacity, c.capacity)
            .Set(ItemRecord::kGauge, 30)
            .Set(ItemRecord::kGaugeMax, 30)
            .Set(game::ObjField<std::uint16_t>{390}, kUntouched);
        game::ObjRecordBuffer expected = ReadRecord();
        const std::uint16_t level = BoxLevel(c.kind);
        // At level 1 the gauge formula below would give back the placed 30 and the test could not
        // see the growth.
        ASSERT_GT(level, 1);
        NewTurn(11);

        // The shorter of capacity and list wins: five slots keep 6, 7, 7, 7, 7 from kDragonList,
        // and kind 449 keeps its ten ids though it has sixteen slots.
        const std::size_t kept = std::min<std::size_t>(c.capacity, c.abilities.size());
        PutSeals(expected, std::vector<std::uint8_t>(c.abilities.begin(), c.abilities.begin() + kept));
        // Each level above the first adds 4, so level 99 gives 30 + 4 * 98 = 422 on both gauges.
        const auto gauge = static_cast<std::uint16_t>(30 + 4 * (level - 1));
        PutValue(expected, ItemRecord::kGauge, gauge);
        PutValue(expected, ItemRecord::kGaugeMax, gauge);
        PutValue(expected, ItemRecord::kExperience, game::ErekiExperienceOfLevel(level));
        PutValue(expected, game::ObjField<std::uint16_t>{390}, c.gaugeWord);
        PutValue(expected, ItemRecord::kKindStamp, c.kind);
        PutValue(expected, ItemRecord::kKindStampCopy, c.kind);
        const game::ObjRecordBuffer held = ReadRecord();
        // The blessing given at placement is not removed from the expected flags: a box found on
        // the floor keeps it, unlike the granted boxes tested further down.
        TakeSealBits(expected, held);
        EXPECT_EQ(DifferingBytes(held, expected), (std::vector<std::array<int, 3>>{}));
    }
}

// Ponto2's rules for new items, byte for byte: the seal fills, the staff's charges; the scroll blessing of
// Ponto2Hard and the rice ball on every tick. A known weapon is left alone.
TEST_F(DragonHacksTest, Ponto2ItemRules) {
    struct Case {
        const char* name;
        DragonPlay play;
        std::uint16_t kind;
        bool fresh;
        std::uint8_t flags;
        std::uint8_t capacity;
        // An empty list means that capacity and seals must stay as placed; otherwise the capacity
        // is expected to grow to the length of the list, for weapon 35 from 3 to 12.
        std::vector<std::uint8_t> seals;
        // Zero means that the placed number 3 must stay; the new staff goes from 3 to 25.
        std::int32_t number;
        std::uint8_t flagsAfter;
    };
    const Case cases[] = {
        {"weapon 35", sim::kPlayPonto2Hard, 35, true, 0, 3, std::vector<std::uint8_t>(12, 33), 0, 0},
        {"shield 60", sim::kPlayPonto2VeryHard, 60, true, 0, 3, std::vector<std::uint8_t>(16, 93), 0, 0},
        {"known weapon 35", sim::kPlayPonto2Hard, 35, false, 0, 3, {}, 0, 0},
        {"staff 358", sim::kPlayPonto2Hard, 358, true, 0, 0, {}, 25, 0},
        {"cursed scroll 197", sim::kPlayPonto2Hard, 197, false, ItemRecord::kFlagCursed, 0, {}, 0,
         ItemRecord::kFlagBlessed},
        {"very hard scroll 197", sim::kPlayPonto2VeryHard, 197, false, ItemRecord::kFlagCursed, 0, {}, 0,
         ItemRecord::kFlagCursed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (this->*c.play)(5, 10);
        if (c.fresh) {
            PlaceItem(c.kind, 3, c.flags).Set(ItemRecord::kSealCapacity, c.capacity);
        } else {
            PlaceKnownItem(c.kind, 3).Set(ItemRecord::kFlags, c.flags).Set(ItemRecord::kSealCapacity, c.capacity);
        }
        game::ObjRecordBuffer expected = ReadRecord();
        NewTurn(11);
        const game::ObjRecordBuffer held = ReadRecord();
        // The flags go in before TakeSealBits, which adds its two bits to them; the other way
        // round those bits would be lost.
        PutValue(expected, ItemRecord::kFlags, c.flagsAfter);
        if (!c.seals.empty()) {
            PutValue(expected, ItemRecord::kSealCapacity, static_cast<std::uint16_t>(c.seals.size()));
            PutSeals(expected, c.seals);
            TakeSealBits(expected, held);
        }
        if (c.number != 0) PutValue(expected, ItemRecord::kNumber, c.number);
        PutValue(expected, ItemRecord::kKindStamp, c.kind);
        PutValue(expected, ItemRecord::kKindStampCopy, c.kind);
        EXPECT_EQ(DifferingBytes(held, expected), (std::vector<std::array<int, 3>>{}));
        // A new item is written at least for its stamps. A known one may be written only when its
        // flags change, so the known weapon and the cursed scroll under Ponto2VeryHard expect no
        // write.
        EXPECT_EQ(!RecordWrites().empty(), c.fresh || c.flags != c.flagsAfter);
    }
}

TEST_F(DragonHacksTest, Ponto2RiceBallsBecomePlainOnes) {
    for (const DragonPlay play : {sim::kPlayPonto2Hard, sim::kPlayPonto2VeryHard}) {
        (this->*play)(5, 10);
        PlaceKnownItem(148);
        NewTurn(11);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 147);
        PlaceKnownItem(147);
        // Kind 147 is already the result, so another turn must not write to the record even though
        // the rule runs on every tick.
        NewTurn(12);
        EXPECT_FALSE(RecordWritten());
    }
}

// The family-31 monster the game root points at is struck down once; any other is left alone.
TEST_F(DragonHacksTest, RootMonsterOfFamilyThirtyOneIsStruckDown) {
    struct Case {
        const char* name;
        DragonPlay play;
        std::uint16_t family;
        std::uint16_t hp;
        std::uint32_t rootRecord;
        bool struck;
    };
    // Floor 92 and turn 1000 serve every row, so the rows differ in class, family, HP and the
    // record the root names. The row without HP is what makes the blow a single one: a monster
    // struck down has 0 HP and no longer qualifies.
    const Case cases[] = {
        {"dragon", sim::kPlayDragon, 31, 20, kRecord, true},
        {"very hard, deep floor", sim::kPlayPonto2VeryHard, 31, 1, kRecord, true},
        {"no HP left", sim::kPlayPonto, 31, 0, kRecord, false},
        {"another record", sim::kPlayPonto2Hard, 31, 20, kRecord + 1, false},
        {"family 32", sim::kPlayDragon, 32, 20, kRecord, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (this->*c.play)(92, 1000);
        PlaceMonster(c.family, 3, c.hp);
        // The root word holds a record's address and not its index. Pointing it at the
        // neighbouring record shows that a monster of the right family is not enough.
        Mem().Set(game.Root() + game::GameRoot::kWord0C, game.Record(c.rootRecord).Value());
        game::ObjRecordBuffer expected = ReadRecord();
        if (c.struck) {
            // Both values change together: HP goes to 0 and the word at offset 404 becomes 0x0303.
            PutValue(expected, CharaRecord::kHp, std::uint16_t{0});
            PutValue(expected, game::ObjField<std::uint16_t>{404}, std::uint16_t{0x0303});
        }
        NewTurn(1001);
        EXPECT_EQ(DifferingBytes(ReadRecord(), expected), (std::vector<std::array<int, 3>>{}));
        EXPECT_EQ(!RecordWrites().empty(), c.struck);
    }
}

// The starting boxes of the three grants, byte for byte where the set-up decides: kind and stamp, the abilities as
// far as the kind's capacity, level 99, the gauge word 130 or 330, blessing or else curse removed.
TEST_F(DragonHacksTest, StartingBoxesOfTheThreeGrants) {
    struct Case {
        const char* name;
        DragonPlay play;
        // The entry in which the box is looked up: one of Dragon's first ten, entry 19 for Ponto,
        // and entry 0 for Ponto2Hard, which lies ahead of the item placed in entry 5.
        std::uint32_t entry;
        const std::vector<std::uint8_t>& abilities;
        std::uint16_t gaugeWord;
    };
    const Case cases[] = {
        {"dragon", sim::kPlayDragon, 3, kDragonList, 130},
        {"ponto", sim::kPlayPonto, 19, kPontoList, 330},
        {"hard", sim::kPlayPonto2Hard, 0, kPonto2List, 330},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (this->*c.play)(5, 10);
        MarkInventoryRecord();
        EmptyInventory();
        SetStartItemsGiven(0);
        SetTotalTurns(40);
        // New records copy an inventory item's record, which a tick takes.
        game.Item(400).Kind(2).InInventory(5);
        DriverTick();
        // Dragon's grant is observed at turn 850, the others' at turn 11.
        if (c.play == sim::kPlayDragon) {
            NewTurn(850);
        } else {
            NewTurn(11);
        }
        const game::GameAddress box{Mem().U32(EntryOf(game, c.entry))};
        ASSERT_TRUE(game::ObjRecordIndexAt(box).has_value());
        game::ObjRecordBuffer held{};
        const std::vector<std::uint8_t> bytes = Mem().Bytes(box, held.size());
        std::copy(bytes.begin(), bytes.end(), held.begin());
        const game::ConstObjView view(held);
        EXPECT_EQ(view[ItemRecord::kKind], 447);
        EXPECT_EQ(view[ItemRecord::kKindStamp], 447);
        // The capacity is read from the box itself, and the ASSERT below makes sure that at least
        // one ability is compared.
        const std::size_t kept = std::min<std::size_t>(view[ItemRecord::kSealCapacity], c.abilities.size());
        ASSERT_GT(kept, 0u);
        // All sixteen slots are compared, with the list padded by zeros, so ids left behind the
        // kept ones would show.
        EXPECT_EQ(std::vector<std::uint8_t>(held.begin() + ItemRecord::kSealIds.Offset(),
                                            held.begin() + ItemRecord::kSealIds.Offset() + 16),
                  [&] {
                      std::vector<std::uint8_t> slots(c.abilities.begin(), c.abilities.begin() + kept);
                      slots.resize(16, 0);
                      return slots;
                  }());
        EXPECT_EQ(view[ItemRecord::kSealCount], kept);
        EXPECT_EQ(view[ItemRecord::kExperience], game::ErekiExperienceOfLevel(BoxLevel(447)));
        EXPECT_EQ(view[game::ObjField<std::uint16_t>{390}], c.gaugeWord);
        EXPECT_EQ(view[ItemRecord::kFlags] & (ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed), 0);
        // Just Dragon's grant leaves the start-items mark set; the boxes of the other two classes
        // appear while it stays 0.
        EXPECT_EQ(StartItemsGiven(), c.play == sim::kPlayDragon ? 1 : 0);
    }
}

// Dragon's grant over its ten entries: an occupied entry's record re-made (a blessing removed, a curse kept), an
// entry holding an address outside the table left alone, and the empty entries past the last free record skipped.
TEST_F(DragonHacksTest, DragonGrantSkipsForeignAddressesAndEntriesWithoutAFreeRecord) {
    PlayAs<hacks::VeyraHackDragon>(1, 5);
    game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kFlags, ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed);
    game.Item(401).Kind(3).InInventory(5).Set(ItemRecord::kFlags, ItemRecord::kFlagCursed);
    const std::uint32_t outside = game.Record(0).Value() - 0x100;
    Mem().SetU32(EntryOf(game, 1), outside);
    // Two free records in the table.
    for (std::uint32_t k = 0; k < game::ObjTable::kRecordCount; ++k) {
        if (Mem().U16(game.Record(k)) == game::kFreeObjMarker) Mem().SetU16(game.Record(k), 0);
    }
    for (const std::uint32_t k : {450u, 460u}) {
        ClearRecord(k);
        // The marker is written after the clearing, so that it is the last thing stored in the
        // record's first word.
        Mem().SetU16(game.Record(k), game::kFreeObjMarker);
    }
    // Taken after the table has been prepared, so that a difference later on can come only from
    // the grant.
    const std::vector<std::uint8_t> foreign = Mem().Bytes(game::GameAddress{outside}, game::ObjLayout::kSize);
    ASSERT_EQ(RunAddHaveItem(), 1);

    EXPECT_EQ(Mem().Bytes(game::GameAddress{outside}, game::ObjLayout::kSize), foreign);
    const auto entry = [&](std::uint32_t k) { return Mem().U32(EntryOf(game, k)); };
    EXPECT_EQ(entry(0), game.Record(400).Value());
    EXPECT_EQ(entry(1), outside);
    // The free records are handed out from the lowest index: entry 2 takes 450 and entry 3 takes
    // 460.
    EXPECT_EQ(entry(2), game.Record(450).Value());
    EXPECT_EQ(entry(3), game.Record(460).Value());
    // These empty entries find no free record. Entry 5 behind entry 4 is still remade, so a failed
    // allocation skips one entry and does not end the loop.
    for (const std::uint32_t k : {4u, 6u, 9u}) EXPECT_EQ(entry(k), 0u) << k;
    EXPECT_EQ(entry(5), game.Record(401).Value());
    const auto flagsOf = [&](std::uint32_t record) {
        return Mem().U8(game.Record(record) + ItemRecord::kFlags.Offset());
    };
    for (const std::uint32_t record : {400u, 401u, 450u, 460u}) {
        EXPECT_EQ(Mem().U16(game.Record(record) + ItemRecord::kKind.Offset()), 447) << record;
    }
    // Record 400 had both bits and loses the blessing alone, while record 401 had only the curse
    // and loses that: one call removes one of the two, the blessing first.
    EXPECT_EQ(flagsOf(400) & (ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed), ItemRecord::kFlagCursed);
    EXPECT_EQ(flagsOf(401) & ItemRecord::kFlagCursed, 0);
}

// The Ponto2 classes' starting items through the driver at the first turn of floor 1, each in the next free entry.
TEST_F(DragonHacksTest, Ponto2StartingItems) {
    struct Item {
        std::uint16_t kind;
        std::uint8_t flags;
        std::int32_t number;
    };
    struct Case {
        const char* name;
        DragonPlay play;
        std::vector<Item> items;
    };
    const Case cases[] = {
        // The class's item hook blesses the scroll in the same pass.
        {"hard", sim::kPlayPonto2Hard, {{197, 0x41, 0}}},
        {"very hard", sim::kPlayPonto2VeryHard, {{197, 0x41, 0}, {197, 0x41, 0}, {197, 0x41, 0}, {388, 0x01, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (this->*c.play)(1, 0);
        EmptyInventory();
        SetStartItemsGiven(0);
        // Entries 0 and 2 are occupied to leave a gap at entry 1, which the first starting item
        // has to fill.
        game.Item(400).Kind(2).InInventory(0);
        game.Item(401).Kind(2).InInventory(2);
        NewTurn(1);
        // The free entries in order, given items in 0 and 2. There is one more than the longest
        // item list, so the entry after the last item can be checked too.
        const std::uint32_t entries[] = {1, 3, 4, 5, 6};
        for (std::size_t k = 0; k < c.items.size(); ++k) {
            SCOPED_TRACE(k);
            const game::GameAddress item{Mem().U32(EntryOf(game, entries[k]))};
            ASSERT_TRUE(game::ObjRecordIndexAt(item).has_value());
            EXPECT_EQ(Mem().U16(item + ItemRecord::kKind.Offset()), c.items[k].kind);
            EXPECT_EQ(Mem().U8(item + ItemRecord::kFlags.Offset()), c.items[k].flags);
            EXPECT_EQ(Mem().Get(item + ItemRecord::kNumber), c.items[k].number);
        }
        // The next free entry must be empty, entry 3 for Ponto2Hard and entry 6 for
        // Ponto2VeryHard, so no extra item was handed out.
        EXPECT_EQ(Mem().U32(EntryOf(game, entries[c.items.size()])), 0u);
        EXPECT_EQ(StartItemsGiven(), 1);
    }
}

// From the wake turn a sleeper's flag bit 0x02 of +99 is cleared, and its extension record, when it has one, gets
// 0x0101 at +16 and 1 at +18; before the wake turn neither is touched.
TEST_F(DragonHacksTest, WokenMonstersLoseTheirFlagBitAndWakeTheirExtensionRecord) {
    struct Case {
        const char* name;
        DragonPlay play;
        std::uint16_t turns;
        bool withExt;
        bool woken;
    };
    const Case cases[] = {
        {"dragon", sim::kPlayDragon, 861, true, true},
        {"no extension record", sim::kPlayPonto, 861, false, true},
        {"hard, before its wake turn", sim::kPlayPonto2Hard, 910, true, false},
    };
    const game::GameAddress ext = game.ExtRecord(kRecord);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (this->*c.play)(5, 5);
        // Both low bits are set, so the expected 0x01 shows that waking clears 0x02 and leaves its
        // neighbour.
        sim::CharaBuilder monster = PlaceMonster(82, 3).Set(CharaRecord::kFlagByte99, 0x03);
        if (c.withExt) monster.WithExtRecord();
        // Zeroed in every row, also when the monster has no extension record, so that a write to
        // that place without one would be noticed.
        Mem().SetBytes(ext, std::vector<std::uint8_t>(game::ObjExtLayout::kSize, 0));
        NewTurn(c.turns);
        EXPECT_EQ(Mem().U8(game.Record(kRecord) + CharaRecord::kFlagByte99.Offset()), c.woken ? 0x01 : 0x03);
        const bool extWoken = c.woken && c.withExt;
        EXPECT_EQ(Mem().U16(ext + game::ObjExtRecord::kWord16.Offset()), extWoken ? 0x0101 : 0);
        EXPECT_EQ(Mem().U8(ext + game::ObjExtRecord::kByte18.Offset()), extWoken ? 1 : 0);
    }
}

}  // namespace
