// Judgement's monsters: the special monsters' names and events, the hero's
// defeats, the berserker, the shopkeepers' pitfalls, the punished floors'
// monsters, the routine that brings them and their statuses in the game.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/inventory.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/script/camp_routines.h"
#include "game/script/script_routines.h"
#include "judgement_fixture.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::Monster;
using Rec = game::MonsterStatusRecord;
using Expect = ExpectedStatus;

// Tests select the hack on a floor with Play, put a monster or a defeat into the simulated game's
// memory, run the hack and read back the records, the misdeed count and the hack's own fields.
// Several rest on the name field: a trailing "+" marks a monster as handled, so a second pass
// shows that one-time changes are not repeated. Random choices are fed in as lists of draws, and
// drawsLeft tells how many were not used. The status tests at the end go without the monster pass:
// they fill the status table, write it to the game and compare whole records.
constexpr std::uint16_t kLasting = 0xFFFF;
// A name longer than any of the special names: what follows them must be cleared.
constexpr const char* kLongName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

class JudgementMonstersTest : public JudgementTest {
protected:
    // The expected name field: the text, then zeros.
    static std::vector<std::uint8_t> Field(const std::string& text) {
        // The field starts as zeros at its full length, so comparing against it also proves that
        // nothing of a longer old name is left behind the new one. The text must fit in
        // kName.kCount bytes, as the copy does not check.
        std::vector<std::uint8_t> field(CharaRecord::kName.kCount, 0);
        std::copy(text.begin(), text.end(), field.begin());
        return field;
    }
    // The pass in a run whose snapshot takes a blank item record as the template of new items.
    void PassMakingItems(const std::vector<int>& draws) {
        // The template is set inside the same run as the pass, so that an item made by
        // UpdateObjects starts from zeros with only its type byte filled.
        RunDrawing(draws, [&] {
            auto& itemTemplate = game::TheGameSnapshot().itemRecordTemplate;
            itemTemplate.fill(0);
            itemTemplate[0] = game::ObjType::kItem;
            Current().UpdateObjects();
        });
    }
    // Places a monster with a chosen name, which decides whether the pass takes it as new or as
    // already marked. Level 0 stands for the monster id's own level.
    CharaBuilder Named(std::uint32_t monsterId, const std::string& name, std::uint16_t level = 0) {
        const Monster monster(static_cast<int>(monsterId));
        return PlaceMonster(monster.kind, level != 0 ? level : monster.level, 20, 20, name);
    }
};

TEST_F(JudgementMonstersTest, SpecialMonstersAreNamedAndSeen) {
    struct Case {
        std::uint32_t monsterId;
        std::uint16_t floor;
        const char* name;
        std::uint16_t invincible;
        std::uint8_t colour;
        std::uint16_t speed;
    };
    // Monster 218 is the one whose name depends on the floor: さつじんき up to 46, バーサーカー from 47,
    // where it also gets the colour byte 141 and speed 4. Only クーフク is made invincible.
    const Case cases[] = {
        {334, 10, "ぬすっと", 0, 0, 2},
        {311, 10, "クーフク", kLasting, 0, 2},
        {218, 46, "さつじんき", 0, 0, 2},
        {218, 47, "バーサーカー", 0, 141, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Judgement& hack = Play(c.floor);
        // Level 7 is given so that the mark byte can be told apart: a monster 218 whose mark is 0
        // takes its level, 7, as the mark, while the other two keep 0.
        Named(c.monsterId, kLongName, 7);
        Pass();
        EXPECT_EQ(NameField(), Field(std::string(c.name) + "+"));
        EXPECT_EQ(hack.lastEventText, std::string(c.name) + " が出現");
        EXPECT_EQ(InfoText(), "悪行：0\n" + std::string(c.name) + " が出現");
        EXPECT_TRUE(hack.isSpecialSeen);
        EXPECT_EQ(MonsterValue(CharaRecord::kInvincibleCounter), c.invincible);
        EXPECT_EQ(MonsterValue(CharaRecord::kByte497), c.colour);
        EXPECT_EQ(MonsterValue(CharaRecord::kSpeeds[0]), c.speed);
        EXPECT_EQ(MonsterValue(CharaRecord::kTierByte498), c.monsterId == 218 ? 7 : 0);
        // Marked: the next pass leaves it be.
        hack.lastEventText.clear();
        Pass();
        EXPECT_FALSE(RecordWritten());
        EXPECT_TRUE(hack.lastEventText.empty());
    }
    // キグニ族's mark stays when it has one.
    Play(20);
    // A mark of 3 must survive although the level is 7, because the berserker's later growth is
    // measured from the mark.
    Named(218, kLongName, 7).Set(CharaRecord::kTierByte498, 3);
    Pass();
    EXPECT_EQ(MonsterValue(CharaRecord::kTierByte498), 3);
}

TEST_F(JudgementMonstersTest, TheHeroDefeatsAMonsterOfAFamily) {
    struct Case {
        std::uint16_t family;
        std::uint16_t floor;
        std::uint8_t count;
        const char* event;
        bool defeated;
        std::uint8_t countAfter;
    };
    // Family 95 takes its event name from the floor, with the same border between 46 and 47 as the
    // naming. Family 73 is a misdeed instead of an event: it takes the count from 4 to 5, but 100
    // stays 100. Family 57 changes neither the event nor the count, yet its defeat is cleared from
    // the hero's record too.
    const Case cases[] = {
        {139, 10, 4, "ぬすっと を倒した", true, 4},      {126, 10, 4, "クーフク を倒した", true, 4},
        {95, 46, 4, "さつじんき を倒した", true, 4},     {95, 47, 4, "バーサーカー を倒した", true, 4},
        {73, 10, 4, "", false, 5},                       {73, 10, 100, "", false, 100},
        {57, 10, 4, "", false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        SetCount(c.count);
        Judgement& hack = Play(c.floor);
        // The family goes into the high byte of the hero's word, so 139 is stored as 139 << 8 =
        // 35584. The pass sets the word back to 0, which keeps one defeat from being counted again
        // on the next pass.
        HeroDefeated(c.family);
        SetHeroU16(CharaRecord::kSealedCounter.Offset(), 0);
        Pass();
        EXPECT_EQ(hack.lastEventText, c.event);
        EXPECT_EQ(hack.isSpecialDefeated, c.defeated);
        EXPECT_EQ(Count(), c.countAfter);
        EXPECT_EQ(HeroU16(CharaRecord::kWord398.Offset()), 0);
        EXPECT_EQ(HeroU16(CharaRecord::kSealedCounter.Offset()), 0);
        // Nothing defeated: the hero's record is not written.
        Pass();
        EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
    }
}

TEST_F(JudgementMonstersTest, TheBerserkerGrowsIntoMisdeedsOrIsCalmedAtTheFloorPlusTen) {
    struct Case {
        const char* what;
        std::uint16_t floor;
        std::uint16_t level;
        std::uint8_t mark;
        std::uint16_t miss;
        bool newTurn;
        std::uint8_t markAfter;
        std::uint16_t missAfter;
        std::uint16_t invincibleAfter;
        std::uint8_t countAfter;
    };
    // Growth counts from two levels over the mark and moves the mark by two for one misdeed: level
    // 52 with mark 50 gives mark 52 and count 1. Level 60 on floor 50 is the floor + 10, so
    // calming comes first and the mark stays. With the miss counter already lasting, the same
    // monster grows instead, and its mark goes to 52, not to 60. On floor 46 there is no growth,
    // but calming still applies at level 56.
    const Case cases[] = {
        {"two levels over its mark", 50, 52, 50, 0, true, 52, 0, 0, 1},
        {"one level over", 50, 51, 50, 0, true, 50, 0, 0, 0},
        {"at the floor + 10", 50, 60, 50, 0, true, 50, kLasting, kLasting, 0},
        {"at the floor + 10, calmed before", 50, 60, 50, kLasting, true, 52, kLasting, 0, 1},
        {"no new turn", 50, 52, 50, 0, false, 50, 0, 0, 0},
        {"a さつじんき", 46, 52, 50, 0, true, 50, 0, 0, 0},
        {"a さつじんき at the floor + 10", 46, 56, 50, 0, true, 50, kLasting, kLasting, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetCount(0);
        Play(c.floor);
        Named(218, "バーサーカー+", c.level)
            .Set(CharaRecord::kTierByte498, c.mark)
            .Set(CharaRecord::kMissCounter, c.miss);
        // Without this the turn counter stays where Play left it, and the pass must not count
        // growth, however far the level is over the mark.
        if (c.newTurn) SetTurns(11);
        Pass();
        EXPECT_EQ(MonsterValue(CharaRecord::kTierByte498), c.markAfter);
        EXPECT_EQ(MonsterValue(CharaRecord::kMissCounter), c.missAfter);
        EXPECT_EQ(MonsterValue(CharaRecord::kInvincibleCounter), c.invincibleAfter);
        EXPECT_EQ(Count(), c.countAfter);
    }
}

TEST_F(JudgementMonstersTest, PunishedFloorsAngerAndSpeedUpEveryMonsterOnce) {
    struct Case {
        std::int32_t level;
        std::uint16_t speed;
        std::uint16_t anger;
        std::uint16_t speedAfter;
    };
    // Anger comes at penalty levels 2, 3 and 4, more speed only at 3 and 4: speed 2 becomes 4 at
    // level 3, and 5 becomes 6 at level 4. Levels 1 and 5 leave both values alone, so the effects
    // do not simply build up with the level.
    const Case cases[] = {
        {0, 2, 0, 2}, {1, 2, 0, 2}, {2, 2, kLasting, 2}, {3, 2, kLasting, 4}, {4, 5, kLasting, 6}, {5, 2, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Judgement& hack = Play(10);
        hack.penaltyLevel = c.level;
        PlaceMonster(57, 1).Set(CharaRecord::kSpeeds[0], c.speed);
        Pass();
        EXPECT_EQ(MonsterValue(CharaRecord::kAngerCounter), c.anger);
        EXPECT_EQ(MonsterValue(CharaRecord::kSpeeds[0]), c.speedAfter);
        EXPECT_EQ(NameField(), Field("ケルナ+"));
        // The "+" from the first pass stops the second from raising the speed again; at level 3
        // the monster must stay at 4.
        Pass();
        EXPECT_EQ(MonsterValue(CharaRecord::kSpeeds[0]), c.speedAfter);
    }
}

TEST_F(JudgementMonstersTest, ShopkeepersHoldingNothingGetAPitfallHalfOfTheTime) {
    Play(10);
    const Monster keeper(166);
    PlaceMonster(keeper.kind, keeper.level);
    // 128 is the lowest draw that gives nothing and 127 the highest that gives the pitfall, so the
    // two runs pin both sides of the border.
    PassMakingItems({128});
    EXPECT_TRUE(game::GetCharaHeldItemAddress(game::ConstObjView(ReadRecord())).IsZero());

    // Placed anew so that the second draw meets a keeper that is unmarked and holds nothing.
    PlaceMonster(keeper.kind, keeper.level);
    PassMakingItems({127});
    const game::GameAddress held = game::GetCharaHeldItemAddress(game::ConstObjView(ReadRecord()));
    ASSERT_FALSE(held.IsZero());
    EXPECT_EQ(Mem().U16(held + game::ItemRecord::kKind.Offset()), 594);
    EXPECT_EQ(NameField(), Field("ケルナ+"));

    // One that holds something draws nothing.
    const Monster other(168);
    // Only a held address other than zero matters here. The single draw of 0 would give a pitfall
    // if it were used, so finding it left over shows that the held item is checked before drawing.
    PlaceMonster(other.kind, other.level).Set(CharaRecord::kHeldItems[0], game.Record(320).Value());
    PassMakingItems({0});
    EXPECT_EQ(drawsLeft, 1u);
}

TEST_F(JudgementMonstersTest, TheRoutineBringsASpecialMonsterOrIsRestored) {
    Judgement& hack = Play(10);
    const game::ScriptRoutine routine = game::FindScriptRoutine(game::kGameSeqBank, 1);
    ASSERT_GT(routine.length, 0u);
    const auto held = [&] { return Mem().Bytes(Block() + routine.offset.Value(), routine.length); };
    struct Case {
        std::vector<int> draws;
        std::uint8_t passes;
        std::uint32_t monsterId;
    };
    // The first draw decides: below 128 a monster is brought. The second is added to 10 for the
    // passes, so 13 gives 23, and the third picks the monster: 0 for 334, 1 for 218, 2 for 311.
    const Case cases[] = {{{127, 0, 0}, 10, 334}, {{0, 13, 1}, 23, 218}, {{100, 5, 2}, 15, 311}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.monsterId);
        const Monster monster(static_cast<int>(c.monsterId));
        // The expected bytes come from the game's own routine writer. The routine is then
        // overwritten with zero passes, so that the later comparison cannot succeed on bytes left
        // over from this step.
        Run([&] { game::WriteGameSeqRoutine1(c.passes, {monster.kind, monster.level}, 1, {}); });
        const std::vector<std::uint8_t> expected = held();
        Run([&] { game::WriteGameSeqRoutine1(0, {}, 1, {}); });
        hack.routineState = 0;
        RunDrawing(c.draws, &hack::VeyraHack::Cds1MonsterSetting);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(hack.routineState, 1);
        EXPECT_EQ(held(), expected);
        // Decided: a later call draws the monster anew, not the decision.
        RunDrawing({0, 0}, &hack::VeyraHack::Cds1MonsterSetting);
        EXPECT_EQ(drawsLeft, 0u);
    }
    hack.routineState = 0;
    // The block still holds the routine of the last case, so the comparison with the pristine
    // bytes shows a real restore. State 2 records that decision, as state 1 records a monster.
    RunDrawing({128}, &hack::VeyraHack::Cds1MonsterSetting);
    EXPECT_EQ(hack.routineState, 2);
    EXPECT_EQ(held(), Pristine(routine.offset.Value(), routine.length));
    RunDrawing({}, &hack::VeyraHack::Cds1MonsterSetting);
    EXPECT_EQ(drawsLeft, 0u);
    // The floor number goes into the dungeon state's +448.
    EXPECT_EQ(Mem().U8(DungeonStateAt(448)), 10);
}

TEST_F(JudgementMonstersTest, TheJudgementDecidesTheRoutineAgainAtTheNextFloor) {
    Judgement& hack = Play(10);
    // Routine state 0 means undecided. The floor start must leave it at 0 even with draws that
    // would bring a monster, so that the next Cds1MonsterSetting begins with the deciding draw
    // again.
    Judge(11, {0, 0, 0});
    EXPECT_EQ(hack.routineState, 0);
    EXPECT_EQ(hack.judgedFloor, 11);
}

class JudgementStatusTest : public JudgementMonstersTest {
protected:
    // Clearing first keeps entries from an earlier fill out of the result, and WriteToGame must
    // come last because the checks read the game's memory, not the hack's table.
    void StatusesOn(std::uint16_t floor) {
        Play(floor);
        Run([&] {
            Current().monsterStatus.Clear();
            Current().Cds1MonsterStatus();
            Current().monsterStatus.WriteToGame();
        });
    }
    static std::uint16_t HeaderLook(int type) {
        return PristineStatus(Monster(type)).Header()[game::MonsterStatusHeader::kLook];
    }
};

TEST_F(JudgementStatusTest, TheThiefIsAMamulWithTheLookAndRoutinesOfTheSeaLionByFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t hp;
        std::uint16_t speed;
        bool guardRoutine;
        bool valuesSet;
    };
    // Floors on both sides of each step are listed: the values change at 8, 21 and 48, and routine
    // 4 comes from type 222 from floor 21 on. On floor 100 neither is set, so type 200's own
    // numbers stay and the zeros in that row are unused.
    const Case cases[] = {
        {7, 30, 2, false, true},   {8, 60, 6, false, true},  {20, 60, 6, false, true}, {21, 140, 6, true, true},
        {47, 140, 6, true, true}, {48, 200, 6, true, true}, {99, 200, 6, true, true}, {100, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StatusesOn(c.floor);
        Expect expected(200);
        if (c.valuesSet) expected.S(c.hp, 0, 6, c.speed, 12);
        if (c.guardRoutine) expected.From({Rec::kRoutine4}, 222);
        expected.From({Rec::kRoutine0, Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12,
                       Rec::kRoutine14, Rec::kRoutine16},
                      190)
            .Drop(566, 255)
            .W(Rec::kRoutine18, 2348)
            .B(Rec::kSleep, 255)
            .W(game::StatusWord{46}, kLasting);
        EXPECT_EQ(StatusRecordInGame(game, Monster(334)), expected.record);
        const std::vector<std::uint8_t> header = StatusHeaderInGame(game, Monster(334));
        // The look is a 16-bit value held low byte first. It must match the look of type 190,
        // which also lends most of the routines, although the record itself is built on type 200.
        EXPECT_EQ(header[0] | header[1] << 8, HeaderLook(190));
        EXPECT_EQ(header[8], 1);
    }
}

TEST_F(JudgementStatusTest, TheShrineMaidenAndKiguniStatuses) {
    StatusesOn(30);
    Expect maiden(200);
    maiden.S(999, 0, 999, 2, 0)
        .From({Rec::kRoutine2}, 350)
        .From({Rec::kRoutine14, Rec::kRoutine16}, 190)
        .B(Rec::kByte29, 32)
        .W(game::StatusWord{46}, kLasting)
        .Drop(0, 0)
        .B(Rec::kSleep, 255)
        .W(Rec::kRoutine18, 2348);
    EXPECT_EQ(StatusRecordInGame(game, Monster(311)), maiden.record);
    const std::vector<std::uint8_t> header = StatusHeaderInGame(game, Monster(311));
    EXPECT_EQ(header[0] | header[1] << 8, HeaderLook(336));
    EXPECT_EQ(header[8], 1);

    // Unlike the other two, this monster keeps its own status as the base; only its sleep byte and
    // status word 46 change.
    const Monster kiguni(218);
    Expect own(kiguni);
    own.B(Rec::kSleep, 255).W(game::StatusWord{46}, kLasting);
    EXPECT_EQ(StatusRecordInGame(game, kiguni), own.record);
}

}  // namespace
}  // namespace sim
