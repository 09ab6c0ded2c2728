#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dragon_fixture.h"
#include "game/records/chara_record.h"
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

class DragonHacksTest : public sim::DragonTest {};

TEST_F(DragonHacksTest, RestartQuestionSelectsOnYesAndCancelsOnNo) {
    AnswerRestart(false);
    EXPECT_FALSE(hack::MakeCurrentHack(hack::TheHackContext(), hack::MakeFactory<hacks::VeyraHackPonto>(), 0));
    EXPECT_EQ(hack::TheHackContext().hack, nullptr);
    AnswerRestart(true);
    EXPECT_TRUE(hack::MakeCurrentHack(hack::TheHackContext(), hack::MakeFactory<hacks::VeyraHackPonto>(), 0));
}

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
        Mem().SetU16(field, c.floor);
        NewTurn(11);
        EXPECT_EQ(Mem().U16(field), c.expected);
    }
}

TEST_F(DragonHacksTest, FloorTurnCounterJumpsOverItsStretches) {
    struct Case {
        DragonPlay play;
        std::uint16_t floor;
        std::uint16_t turns;
        std::uint16_t expected;
    };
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
        EXPECT_EQ(FloorTurns(), c.expected);
    }
}

TEST_F(DragonHacksTest, HeroLevelByClassAndCounter) {
    struct Case {
        DragonPlay play;
        std::uint16_t floor;
        std::uint16_t turns;
        std::uint8_t level;
        std::uint8_t expected;
    };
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
    Mem().SetU32(HeroAt(CharaRecord::kExperience.Offset()), 52000);
    NewTurn(7);
    EXPECT_EQ(HeroU32(CharaRecord::kExperience.Offset()), 52000u);

    PlayAs<hacks::VeyraHackPonto>(5, 5);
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
    const Case cases[] = {{91, 100, 0}, {90, 100, 500}, {80, 90, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullness);
        PlayAs<hacks::VeyraHackPonto2Hard>(5, 901);
        SetHeroU16(CharaRecord::kMaxFullness.Offset(), 100);
        SetHeroU16(CharaRecord::kFullness.Offset(), c.fullness);
        SetHeroU16(CharaRecord::kFullnessThousandths.Offset(), 500);
        NewTurn(901);
        NewTurn(902);
        EXPECT_EQ(HeroU16(CharaRecord::kFullness.Offset()), c.expected);
        EXPECT_EQ(HeroU16(CharaRecord::kFullnessThousandths.Offset()), c.thousandths);
    }
}

TEST_F(DragonHacksTest, HungerClockTakesAPointEverySixHundred) {
    struct Case {
        std::uint32_t lastHungerTime;
        std::uint32_t playTime;
        std::uint16_t expected;
        std::uint32_t lastAfter;
    };
    const Case cases[] = {{0, 599, 50, 0}, {0, 600, 49, 600}, {1000, 1599, 50, 1000}, {5000, 600, 49, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lastHungerTime << " " << c.playTime);
        PlayAs<hacks::VeyraHackPonto2VeryHard>(5, 20);
        auto& hack = Selected<hacks::VeyraHackPonto2VeryHard>();
        hack.lastHungerTime = c.lastHungerTime;
        SetHeroU16(CharaRecord::kMaxFullness.Offset(), 100);
        SetHeroU16(CharaRecord::kFullness.Offset(), 50);
        game.SetWorkArea(game::GameWorkArea::kPlayTime, c.playTime);
        NewTurn(21);
        EXPECT_EQ(HeroU16(CharaRecord::kFullness.Offset()), c.expected);
        EXPECT_EQ(hack.lastHungerTime, c.lastAfter);
    }
}

TEST_F(DragonHacksTest, MonstersSleepUntilTheWakeTurn) {
    struct Case {
        DragonPlay play;
        std::uint16_t floor;
        std::uint16_t turns;
        std::uint16_t before;
        std::uint16_t expected;
    };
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
    const Case cases[] = {{"ケルナ", renamed}, {"ケルナ+", "ケルナ+"}};
    for (const Case& c : cases) {
        PlayAs<hacks::VeyraHackPonto2Hard>(5, 950);
        PlaceMonster(77, 1, 20, 20, c.name);
        const game::GameAddress name = game.Record(kRecord) + CharaRecord::kName.Offset();
        std::vector<std::uint8_t> field = Mem().Bytes(name, CharaRecord::kName.kCount);
        std::copy(c.expected.begin(), c.expected.end(), field.begin());
        field[c.expected.size()] = 0;
        NewTurn(951);
        EXPECT_EQ(Mem().Bytes(name, CharaRecord::kName.kCount), field);
    }
}

// The inventory entry `k` as the game holds it.
game::GameAddress EntryOf(sim::Game& game, std::uint32_t k) {
    return game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kItems[k].Offset();
}

TEST_F(DragonHacksTest, DragonRemakesTheFirstTenEntriesAsErekiBoxes) {
    PlayAs<hacks::VeyraHackDragon>(1, 5);
    game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kFlags, ItemRecord::kFlagBlessed);
    const std::uint32_t outside = game.Record(0).Value() - 0x100;
    Mem().SetU32(EntryOf(game, 1), outside);
    ASSERT_EQ(RunAddHaveItem(), 1);

    EXPECT_EQ(Mem().U32(EntryOf(game, 1)), outside);
    EXPECT_EQ(Mem().U32(EntryOf(game, 10)), 0u);
    for (const std::uint32_t k : {0u, 2u, 9u}) {
        SCOPED_TRACE(k);
        const game::GameAddress box{Mem().U32(EntryOf(game, k))};
        ASSERT_TRUE(game::ObjRecordIndexAt(box).has_value());
        EXPECT_EQ(Mem().U16(box + ItemRecord::kKind.Offset()), 447);
        EXPECT_EQ(Mem().U16(box + ItemRecord::kKindStamp.Offset()), 447);
        EXPECT_EQ(Mem().U16(box + 390), 130);
        EXPECT_EQ(Mem().U8(box + ItemRecord::kFlags.Offset()) & ItemRecord::kFlagBlessed, 0);
        const std::uint8_t count = Mem().U8(box + ItemRecord::kSealCount.Offset());
        const std::vector<std::uint8_t> all{6, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 11, 11, 11, 11, 11};
        ASSERT_LE(count, all.size());
        EXPECT_EQ(Mem().Bytes(box + ItemRecord::kSealIds.Offset(), count),
                  std::vector<std::uint8_t>(all.begin(), all.begin() + count));
    }
    EXPECT_EQ(Mem().U32(EntryOf(game, 0)), game.Record(400).Value());
}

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
    Mem().SetU32(EntryOf(game, 0), 0);
    game.Item(401).Kind(2).InInventory(2);
    NewTurn(6);
    const game::GameAddress box{Mem().U32(EntryOf(game, 0))};
    ASSERT_TRUE(game::ObjRecordIndexAt(box).has_value());
    EXPECT_EQ(Mem().U16(box + ItemRecord::kKind.Offset()), 447);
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
    const Case cases[] = {
        {ItemRecord::kFlagBlessed, ItemRecord::kFlagCursed, true},
        {ItemRecord::kFlagCursed, ItemRecord::kFlagCursed, false},
        {0, ItemRecord::kFlagCursed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.flags});
        PlayAs<hacks::VeyraHackPonto>(5, 5);
        PlaceKnownItem(447).Set(ItemRecord::kFlags, c.flags).Set(ItemRecord::kGauge, 10).Set(ItemRecord::kGaugeMax, 30);
        NewTurn(6);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & (ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed), c.expected);
        EXPECT_EQ(!RecordWrites().empty(), c.written);
    }
}

TEST_F(DragonHacksTest, FloorStartWritesEachClassesMonsterStatuses) {
    using Rec = game::MonsterStatusRecord;
    constexpr game::StatusWord kWord20{20};
    constexpr game::StatusWord kWord22{22};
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
        StartFloor(6);
        EXPECT_EQ(sim::StatusRecordInGame(game, game::Monster(c.key)), c.expected);
    }
}

}  // namespace
