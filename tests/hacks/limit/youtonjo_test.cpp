// Youtonjo against the simulated game through the real selection, driver and
// per-object pass: the rewards of pig kills by floor band, the pig's
// conversion and its beaten form, the big rice ball, the status and the
// appearance tables, and the play-time limit.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hacks/limit/youtonjo.h"
#include "hacks/monster/written_pop_rows.h"
#include "limit_fixture.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;

class YoutonjoTest : public WrittenPopRows<LimitHackTest, 20, 40> {
protected:
    // 白蛇島: the synthetic game holds no block of dungeon type 1.
    static constexpr std::uint8_t kType = 15;
    static constexpr std::uint16_t kKills = 10;
    static constexpr std::uint32_t kExperience = 5000;

    // The hack on `floor` of dungeon type 1, its counts taken from the game
    // on a first turn.
    hacks::VeyraHackYoutonjo& Play(std::uint16_t floor) {
        auto& hack = PlayIn<hacks::VeyraHackYoutonjo>(kType, floor);
        SetKills(kKills);
        SetHero(CharaRecord::kExperience, kExperience);
        NewTurn(11);
        return hack;
    }
    void SetKills(std::uint16_t kills) { game.SetWorkArea(game::GameWorkArea::kKilledCount, kills); }
    // The game's counters after `kills` more kills that brought `gain`, seen
    // on the next turn.
    void Kill(int kills, std::int64_t gain) {
        SetKills(static_cast<std::uint16_t>(kKills + kills));
        SetHero(CharaRecord::kExperience, kExperience + gain);
        NewTurn(12);
    }

    template <typename T>
    static void Put(Bytes& record, game::ObjField<T> field, std::int64_t value) {
        game::ObjView(record.data()).Set(field, value);
    }
    std::uint16_t U16(game::ObjField<std::uint16_t> field) { return ItemValue(field); }
    // The offsets at which two records differ, for the failure message.
    static std::string Differences(const Bytes& a, const Bytes& b) {
        std::string text;
        for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
            if (a[k] == b[k]) continue;
            text += " +" + std::to_string(k) + ":" + std::to_string(a[k]) + "/" + std::to_string(b[k]);
        }
        return text;
    }
};

// ---- The kill rewards.

struct HeroValues {
    std::uint16_t hp, maxHp, fullness, thousandths, strength, maxStrength, word360;
};

TEST_F(YoutonjoTest, PigKillsRaiseTheHeroByTheFloorBand) {
    struct Case {
        const char* what;
        std::uint16_t floor;
        std::int64_t gain;
        HeroValues before;
        HeroValues after;
    };
    const Case cases[] = {
        {"one pig on floor 21", 21, 501, {50, 100, 100, 500, 8, 10, 7}, {56, 100, 180, 500, 10, 12, 7}},
        {"a beaten pig: twice, fullness at its maximum", 21, 1002, {50, 100, 100, 500, 8, 10, 7},
         {62, 100, 200, 0, 12, 14, 7}},
        {"full HP raises the maximum", 21, 501, {100, 100, 100, 500, 8, 10, 7}, {100, 160, 180, 500, 10, 12, 7}},
        {"full HP, beaten pig", 21, 1002, {100, 100, 100, 500, 8, 10, 7}, {100, 220, 200, 0, 12, 14, 7}},
        {"HP past its maximum stops there", 21, 501, {98, 100, 100, 500, 8, 10, 7}, {100, 100, 180, 500, 10, 12, 0}},
        {"maximum strength stops at 99, the gap stays", 21, 501, {50, 100, 100, 500, 97, 98, 7},
         {56, 100, 180, 500, 98, 99, 7}},
        {"floor 81: 0x7FFF is a beaten pig", 81, 0x7FFF, {50, 200, 100, 500, 8, 10, 7},
         {130, 200, 140, 500, 18, 20, 7}},
        {"floor 61 at full HP 990: 999", 61, 10001, {990, 990, 100, 500, 8, 10, 7}, {990, 999, 140, 500, 12, 14, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.floor);
        SetHero(CharaRecord::kMaxFullness, 200);
        SetHero(CharaRecord::kHp, c.before.hp);
        SetHero(CharaRecord::kMaxHp, c.before.maxHp);
        SetHero(CharaRecord::kFullness, c.before.fullness);
        SetHero(CharaRecord::kFullnessThousandths, c.before.thousandths);
        SetHero(CharaRecord::kStrength, c.before.strength);
        SetHero(CharaRecord::kMaxStrength, c.before.maxStrength);
        SetHero(CharaRecord::kWord360, c.before.word360);
        SetKills(kKills + 1);
        SetHero(CharaRecord::kExperience, kExperience + c.gain);
        Bytes expected = HeroBytes();
        Put(expected, CharaRecord::kHp, c.after.hp);
        Put(expected, CharaRecord::kMaxHp, c.after.maxHp);
        Put(expected, CharaRecord::kFullness, c.after.fullness);
        Put(expected, CharaRecord::kFullnessThousandths, c.after.thousandths);
        Put(expected, CharaRecord::kStrength, c.after.strength);
        Put(expected, CharaRecord::kMaxStrength, c.after.maxStrength);
        Put(expected, CharaRecord::kWord360, c.after.word360);
        NewTurn(12);
        EXPECT_EQ(HeroBytes(), expected) << Differences(HeroBytes(), expected);
    }
}

// A kill the rule does not recognise changes nothing, but the counts follow
// the game, so the next pig is rewarded from there.
TEST_F(YoutonjoTest, OtherKillsAreIgnoredButResynchronise) {
    struct Case {
        const char* what;
        int kills;
        std::int64_t gain;
    };
    const Case cases[] = {
        {"another monster's experience", 1, 500},
        {"two pigs in one tick", 2, 1002},
        {"experience fell", 1, -501},
        {"a new adventure: the counter back to 0", -kKills, 501},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(21);
        SetHero(CharaRecord::kHp, 50);
        SetHero(CharaRecord::kMaxHp, 100);
        Kill(c.kills, c.gain);
        EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
        EXPECT_EQ(Hero(CharaRecord::kHp), 50);
        // One pig more from the counts the game now holds.
        SetKills(static_cast<std::uint16_t>(kKills + c.kills + 1));
        SetHero(CharaRecord::kExperience, kExperience + c.gain + 501);
        NewTurn(13);
        EXPECT_EQ(Hero(CharaRecord::kHp), 56);
    }
}

TEST_F(YoutonjoTest, TheHeroDiesAfterAnHourOfPlay) {
    for (const auto& [playTime, dead] : {std::pair{216000u, false}, std::pair{216001u, true}}) {
        SCOPED_TRACE(playTime);
        Play(21);
        SetPlayTime(playTime);
        NewTurn(12);
        EXPECT_EQ(HeroDead(), dead);
    }
}

// ---- The pig.

class YoutonjoPigTest : public YoutonjoTest {
protected:
    static constexpr std::uint16_t kPigFamily = 81;
    static constexpr int kGamara = 171;

    // A fresh pig at full HP 30, converted on the next turn.
    void PlacePig(std::uint16_t level = 1) { PlaceMonster(kPigFamily, level, 30, 30); }
    // The record with ガマラ's four special routines, as the game's data holds them.
    Bytes WithGamaraRoutines(Bytes record) {
        Run([&] {
            for (const auto mode : {game::CharaChangeMode::kRoutine474From14, game::CharaChangeMode::kRoutine476From14,
                                    game::CharaChangeMode::kRoutine466, game::CharaChangeMode::kRoutines468To472}) {
                game::ApplyMonsterToChara(game::ObjView(record.data()), kGamara, mode);
            }
        });
        return record;
    }
    Bytes RecordBytes() { return Mem().Bytes(game.Record(kRecord), game::ObjLayout::kSize); }
    static Bytes MarkedName(const std::string& name) {
        Bytes field(CharaRecord::kName.kCount, 0);
        const std::string marked = name + "+";
        std::copy(marked.begin(), marked.end(), field.begin());
        return field;
    }
};

// A fresh pig takes the marked status of the band, ガマラ's routines and
// the bytes of its fresh form; nothing else of the record changes.
TEST_F(YoutonjoPigTest, AFreshPigBecomesTheBandsWeakPig) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t speed;
        std::uint16_t experience;
        std::uint16_t level;
    };
    for (const Case& c : {Case{21, 3, 501, 1}, Case{81, 6, 32766, 1}, Case{5, 2, 101, 3}}) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " level " << c.level);
        Play(c.floor);
        PlacePig(c.level);
        const Bytes before = RecordBytes();
        Bytes expected = WithGamaraRoutines(before);
        ASSERT_NE(expected, before) << "ガマラ's routines differ from the pig's";
        const Bytes name = MarkedName("ケルナ");
        std::copy(name.begin(), name.end(), expected.begin() + CharaRecord::kName.Offset());
        for (const auto field : {CharaRecord::kMaxHp, CharaRecord::kHp}) Put(expected, field, 21);
        for (const auto field : {CharaRecord::kStrength, CharaRecord::kMaxStrength, CharaRecord::kDefence}) {
            Put(expected, field, 1);
        }
        for (std::size_t k = 0; k < 3; ++k) Put(expected, CharaRecord::kSpeeds[k], c.speed);
        Put(expected, CharaRecord::kExperienceGiven, c.experience);
        Put(expected, CharaRecord::kLevel, 1);
        Put(expected, CharaRecord::kLevelAtCreation, 1);  // the pass's note of a changed monster
        Put(expected, CharaRecord::kPairByte148, 1);
        Put(expected, CharaRecord::kPairByte504, 2);
        Put(expected, CharaRecord::kByte482, 44);
        Put(expected, CharaRecord::kTierByte498, 21);
        NewTurn(12);
        EXPECT_EQ(RecordBytes(), expected) << Differences(RecordBytes(), expected);
        NewTurn(13);
        EXPECT_FALSE(RecordWritten()) << "a marked pig at its fresh HP is left alone";
    }
}

// From its fresh HP straight to 1 the pig turns level 2 and gives twice the
// band's experience (at most 0x7FFF); worn down step by step it stays a
// single pig whose tier byte follows its HP.
TEST_F(YoutonjoPigTest, APigBeatenToOneHpAtOnceTurnsLevelTwo) {
    struct Case {
        const char* what;
        std::uint16_t floor;
        std::vector<std::uint16_t> hps;
        std::uint16_t level;
        std::uint16_t experience;
    };
    const Case cases[] = {
        {"floor 21 at once", 21, {1}, 2, 1002},
        {"floor 81 at once", 81, {1}, 2, 0x7FFF},
        {"floor 21 in two blows", 21, {10, 1}, 1, 501},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.floor);
        PlacePig();
        NewTurn(12);
        std::uint16_t turn = 13;
        for (const std::uint16_t hp : c.hps) {
            game.Monster(kRecord, kPigFamily).Hp(hp);
            Bytes expected = RecordBytes();
            Put(expected, CharaRecord::kTierByte498, hp);
            if (hp == 1 && c.level == 2) {
                Put(expected, CharaRecord::kLevel, 2);
                Put(expected, CharaRecord::kLevelAtCreation, 2);
                Put(expected, CharaRecord::kExperienceGiven, c.experience);
            }
            NewTurn(turn++);
            EXPECT_EQ(RecordBytes(), expected) << "HP " << hp << Differences(RecordBytes(), expected);
        }
        EXPECT_EQ(U16(CharaRecord::kLevel), c.level);
        EXPECT_EQ(U16(CharaRecord::kExperienceGiven), c.experience);
        if (c.level == 2) {
            game.Monster(kRecord, kPigFamily).Hp(5);
            NewTurn(turn);
            EXPECT_FALSE(RecordWritten()) << "a level-2 pig's tier byte no longer follows its HP";
        }
    }
}

TEST_F(YoutonjoPigTest, OtherFamiliesAreLeftAlone) {
    Play(21);
    PlaceMonster(80, 1, 30, 30);
    NewTurn(12);
    EXPECT_FALSE(RecordWritten());
}

// ---- Items and tables.

// The big rice ball becomes ten デブータの石 as the game's definition makes
// the stone; another rice ball stays.
TEST_F(YoutonjoTest, TheBigRiceBallBecomesTenStones) {
    Play(21);
    PlaceItem(148);
    game::ObjRecordBuffer expected = ReadRecord();
    Run([&] {
        game::ChangeItemKind(game::ObjView(expected), 142);
        game::SetItemNumber(game::ObjView(expected), 10);
    });
    NewTurn(12);
    game::ObjView(expected).Set(ItemRecord::kKindStamp, 142);
    game::ObjView(expected).Set(ItemRecord::kKindStampCopy, 142);
    EXPECT_EQ(ReadRecord(), expected);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 10);

    PlaceItem(147);
    NewTurn(13);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 147);
}

TEST_F(YoutonjoTest, ThePigNeverSleepsNorWakes) {
    Play(20);
    StartFloor(21);
    ExpectedStatus pig(184);
    pig.View().Set(game::MonsterStatusRecord::kSleep, 255);
    pig.View().Set(game::MonsterStatusRecord::kWake46, 255);
    pig.View().Set(game::MonsterStatusRecord::kWake47, 255);
    EXPECT_EQ(StatusRecordInGame(game, game::Monster(184)), pig.record);
}

// The dungeon's own pigs of levels 1-3 give way to one デブータ row of
// weight 10 on every floor; the other monsters stay.
TEST_F(YoutonjoTest, TheOnlyPigIsTheWeakDebuta) {
    DungeonBlockSpec spec = DeepDungeonSpec(kType);
    // {first floor, floors, weight, family, level}.
    spec.monsters = {{1, 99, 7, 78, 1}, {1, 99, 4, 81, 1}, {1, 30, 4, 81, 2}, {20, 50, 4, 81, 3}, {1, 99, 3, 90, 2}};
    spec.monsters.resize(20, {150, 1, 1, 1, 1});
    spec.traps.resize(40, {150, 1, 1, 1});
    SelectIn<hacks::VeyraHackYoutonjo>(spec, 20);
    StartFloor(21);
    EXPECT_EQ(MonstersOn(21), (PopWeights{{{78, 1}, 7}, {{81, 1}, 10}, {{90, 2}, 3}}));
    StartFloor(90);
    EXPECT_EQ(MonstersOn(90), (PopWeights{{{78, 1}, 7}, {{81, 1}, 10}, {{90, 2}, 3}}));
}

// Every rice ball of every list becomes デブータの石, added to its weight.
TEST_F(YoutonjoTest, RiceBallsBecomeDebutaStonesInEveryList) {
    constexpr int kNoList = 13;
    DungeonBlockSpec spec = DeepDungeonSpec(kType);
    spec.monsters.resize(20, {150, 1, 1, 1, 1});
    spec.traps.resize(40, {150, 1, 1, 1});
    AddOwnItemLists(spec, {{5, {{5, 146}, {3, 148}, {2, 155}, {4, 142}}},
                           {4, {{6, 142}, {1, 141}}},
                           {15, {{2, 150}, {3, 190}}},
                           {20, {{7, 153}}}});
    SelectIn<hacks::VeyraHackYoutonjo>(spec, 4);
    StartFloor(5);
    using Weights = std::map<int, std::uint32_t>;
    EXPECT_EQ(ItemWeights(142, kNoList), (Weights{{4, 6}, {5, 14}, {15, 2}, {20, 7}}));
    for (const std::uint16_t kind : {146, 148, 150, 153, 155}) {
        EXPECT_EQ(ItemWeights(kind, kNoList), Weights{}) << kind;
    }
    EXPECT_EQ(ItemWeights(190, kNoList), (Weights{{15, 3}}));
}

}  // namespace
}  // namespace sim
