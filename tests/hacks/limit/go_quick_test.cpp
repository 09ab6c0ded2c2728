// GoQuick's lingering rule and GoQuickChaos+'s stages and bracelets,
// through the real driver against the game with scripted draws.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "attack_fixture.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "hacks/limit/go_quick.h"
#include "hacks/limit/go_quick_chaos.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;

constexpr std::uint16_t kLingerColourAndMark = 1432;

class GoQuickTest : public sim::AttackTest {
protected:
    // A plain enemy (no level kept at creation) of the species and level.
    sim::CharaBuilder PlaceEnemy(std::uint16_t species, std::uint16_t level = 1) {
        return PlaceMonster(species, level).Set(CharaRecord::kLevelAtCreation, 0);
    }
    std::uint16_t Chara16(std::uint32_t offset) { return Mem().U16(Item().Value() + offset); }
    std::uint8_t Chara8(std::uint32_t offset) { return Mem().U8(Item().Value() + offset); }
    std::string CharaName() {
        const std::vector<std::uint8_t> field = Mem().Bytes(Item().Value() + CharaRecord::kName.Offset(), 30);
        return std::string(field.begin(), std::find(field.begin(), field.end(), 0));
    }
    std::uint16_t Species() { return Chara16(CharaRecord::kSpecies.Offset()); }
    std::uint16_t Level() { return Chara16(CharaRecord::kLevel.Offset()); }
};

// Floor 49 at T = 799 takes the T >= 500 branch (guard on the first draw);
// floor 50 takes T >= 600, whose guard needs a second draw below 170.
TEST_F(GoQuickTest, Floor49AgainstFloor50) {
    const std::uint16_t guard = game::Monster(170).kind;
    Play<hacks::VeyraHackGoQuick>(27, 49);
    PlaceEnemy(80);
    NewTurn(799, {0, 200});
    EXPECT_EQ(Species(), guard);
    EXPECT_EQ(drawsLeft, 1u);

    Play<hacks::VeyraHackGoQuick>(27, 50);
    PlaceEnemy(80);
    NewTurn(799, {0, 200});
    EXPECT_EQ(Species(), 80);
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(Chara8(CharaRecord::kByte497.Offset()), 152);
    EXPECT_EQ(drawsLeft, 0u);
}

// Nothing on floors 1-4, 8 and 9, nor for the excluded species: no draw,
// species, level and colour kept; species 80 on floor 20 is the control.
TEST_F(GoQuickTest, QuietFloorsAndExcludedSpeciesAreUntouched) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t species;
        bool changed;
    };
    std::vector<Case> cases;
    for (const std::uint16_t floor : {1, 2, 3, 4, 8, 9}) cases.push_back({floor, 80, false});
    for (const std::uint16_t species : {89, 91, 94, 95, 97, 104, 116, 123, 124, 125, 126, 127, 130, 132}) {
        cases.push_back({20, species, false});
    }
    cases.push_back({20, 80, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " species " << c.species);
        Play<hacks::VeyraHackGoQuick>(27, c.floor);
        PlaceEnemy(c.species);
        NewTurn(2000, {0, 0});
        EXPECT_EQ(drawsLeft == 2, !c.changed);
        EXPECT_EQ(Species() == c.species && Level() == 1 && Chara8(CharaRecord::kByte497.Offset()) == 0, !c.changed);
    }
}

// Species 92 is never made a 盗賊番: at T >= h it lingers instead.
TEST_F(GoQuickTest, ChaosNeverMakesSpecies92AGuard) {
    Play<hacks::VeyraHackGoQuickChaos>(27, 20);
    PlaceEnemy(92);
    NewTurn(600, {255});
    EXPECT_EQ(Species(), 92);
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(Chara16(497), kLingerColourAndMark);
}

// At T >= h a draw of 64 or more makes a plain enemy the chaos 盗賊番: level
// 4, colour 115 with mark 5, its counter +442 held; below 64 it lingers.
TEST_F(GoQuickTest, ChaosStageOneGuardAndLinger) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t turns;
        std::vector<int> draws;
        bool guard;
    };
    const Case cases[] = {{20, 500, {64, 200}, true}, {20, 500, {63}, false}, {41, 300, {100, 0}, true},
                          {41, 299, {0}, false}, {48, 499, {0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " T " << c.turns);
        Play<hacks::VeyraHackGoQuickChaos>(27, c.floor);
        PlaceEnemy(80);
        NewTurn(c.turns, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        if (c.guard) {
            EXPECT_EQ(Species(), game::Monster(170).kind);
            EXPECT_EQ(Level(), 4);
            EXPECT_EQ(Chara16(497), 1395);
            EXPECT_EQ(Chara16(CharaRecord::kAngerCounter.Offset()), 0xFFFF);
        } else {
            EXPECT_EQ(Species(), 80);
            EXPECT_EQ(Level(), 3);
            EXPECT_EQ(Chara16(497), kLingerColourAndMark);
        }
    }
}

// The chaos monsters by species and level on a floor where stage 1 rests.
TEST_F(GoQuickTest, ChaosStageTwoRows) {
    struct Case {
        std::uint16_t species;
        std::uint16_t level;
        std::vector<int> draws;
        std::string name;
        std::uint16_t maxHp;
        std::uint8_t mark;
        std::uint16_t word342;
        std::uint8_t colour;
        std::uint16_t levelAfter;
    };
    const Case cases[] = {
        {98, 3, {0}, "ハニードラゴン", 50, 0, 338, 158, 3},
        {98, 3, {200}, "ケルナ", 20, 0, 0, 0, 3},
        {99, 1, {}, "ノロージョ様", 50, 0, 0, 0, 1},
        {99, 3, {}, "ノロージョの母様", 100, 0, 0, 0, 3},
        {102, 2, {200, 200}, "投げゲオドロ", 90, 2, 342, 158, 3},
        {102, 2, {0}, "ゲオドロ", 90, 0, 0, 0, 3},
        {103, 3, {0}, "ハニちんたら", 50, 0, 338, 158, 3},
        {111, 2, {0}, "エンジェルウホホ", 80, 2, 338, 158, 2},
        {112, 3, {0, 0}, "投げやだん", 20, 3, 342, 158, 3},
        {123, 4, {}, "怪盗ペリカン４世", 80, 0, 0, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << " level " << c.level);
        Play<hacks::VeyraHackGoQuickChaos>(27, 3);
        PlaceEnemy(c.species, c.level);
        NewTurn(11, c.draws);
        EXPECT_EQ(CharaName(), c.name);
        EXPECT_EQ(Chara16(CharaRecord::kMaxHp.Offset()), c.maxHp);
        EXPECT_EQ(Chara8(CharaRecord::kTierByte498.Offset()), c.mark);
        if (c.word342 != 0) {
            EXPECT_EQ(Chara16(342), c.word342);
        }
        if (c.colour != 0) {
            EXPECT_EQ(Chara8(CharaRecord::kByte497.Offset()), c.colour);
        }
        EXPECT_EQ(Level(), c.levelAfter);
    }
}

// A marked 102 takes the routines and level of the draw, against 128, or 192
// while its counter +442 runs.
TEST_F(GoQuickTest, ChaosStageThreeByTheDraw) {
    struct Case {
        std::uint16_t counter442;
        int draw;
        std::uint16_t level;
    };
    const Case cases[] = {{0, 0, 2}, {0, 150, 3}, {5, 150, 2}, {5, 200, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.counter442 << " draw " << c.draw);
        Play<hacks::VeyraHackGoQuickChaos>(27, 3);
        PlaceMonster(102, 0x0105).Set(CharaRecord::kTierByte498, 2).Set(CharaRecord::kAngerCounter, c.counter442);
        NewTurn(11, {c.draw});
        EXPECT_EQ(Level(), c.level);
        EXPECT_EQ(drawsLeft, 0u);
    }
}

// パコレプキンの腕輪 turns cursed at the start of floors divisible by 5; it and
// とうぞくの腕輪 hold at most 8 durability; a cursed one at 8 is not written.
TEST_F(GoQuickTest, ChaosBracelets) {
    Play<hacks::VeyraHackGoQuickChaos>(27, 9);
    PlaceKnownItem(103).Set(ItemRecord::kFlags, ItemRecord::kFlagBlessed).Set(ItemRecord::kDurability, 5);
    StartFloor(10);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags), ItemRecord::kFlagCursed);
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 5);

    PlaceKnownItem(103).Set(ItemRecord::kFlags, ItemRecord::kFlagCursed).Set(ItemRecord::kDurability, 8);
    StartFloor(15);
    EXPECT_TRUE(RecordWrites().empty());

    PlaceKnownItem(99).Set(ItemRecord::kDurability, 12);
    NewTurn(20);
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 8);

    PlaceKnownItem(103).Set(ItemRecord::kDurability, 3);
    NewTurn(21);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags), 0);
}

}  // namespace
