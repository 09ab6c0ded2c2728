// The Readjustment pair's monster hook against the simulated game, each
// class selected as the menu selects it and its per-object pass run with
// scripted draws: the frame every record goes through, the families' rows
// and rules, and the per-turn rules.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"
#include "readjustment_monsters_fixture.h"

namespace {

class ReadjustmentMonsters : public sim::ReadjustmentMonsterTest {};

// ---- The frame.

// Over both classes and every mode: a marked name is left alone; marker 99
// blocks the variant, 98 stays; 31 on a level-1 record runs level 3's rules;
// a dead monster keeps its status but takes the variant's name and marks;
// modes 4-7 give no experience; families without a rule are only marked.
TEST_F(ReadjustmentMonsters, FrameOverBothClassesAndEveryMode) {
    for (const bool hard : {false, true}) {
        for (const std::int32_t mode : kModes) {
            SCOPED_TRACE(::testing::Message() << (hard ? "Hard" : "Readjustment") << " mode " << mode);
            const bool trap = mode >= 4;
            const std::uint16_t pakoExp = trap ? 0 : 50;

            StartEither(hard, mode);
            PlaceMonster(84, 1, 20, 20, "ケルナ+");
            Pass({0});
            EXPECT_TRUE(RecordWrites().empty());
            EXPECT_EQ(drawsLeft, 1u);

            StartEither(hard, mode);
            PlaceMonster(84, 1).Set(CharaRecord::kTierByte498, 99);
            Pass({0});
            EXPECT_EQ(Name(), "ケルナ+");
            EXPECT_EQ(StrengthNow(), (Strength{45, 23, 8, 3, pakoExp}));
            EXPECT_EQ(Marker(), 99);
            EXPECT_EQ(drawsLeft, 1u);

            StartEither(hard, mode);
            PlaceMonster(84, 1).Set(CharaRecord::kTierByte498, 98);
            Pass({0});
            EXPECT_EQ(Name(), "ケルナ+");
            EXPECT_EQ(Marker(), 98);

            StartEither(hard, mode);
            PlaceMonster(82, 1).Set(CharaRecord::kTierByte498, 31);
            Pass();
            EXPECT_EQ(Name(), "オロチ+");
            EXPECT_EQ(At(CharaRecord::kLevel), 1);
            EXPECT_EQ(Colour(), 152);
            EXPECT_EQ(Marker(), 31);
            EXPECT_EQ(At(CharaRecord::kByte482), 44);

            // Dead, drawn as the variant: its status stays.
            StartEither(hard, mode);
            PlaceMonster(84, 1, 0);
            Pass({0});
            EXPECT_EQ(Name(), "GB2パコレプキン+");
            EXPECT_EQ(StrengthNow(), (Strength{20, 7, 5, 2, trap ? std::uint16_t{0} : std::uint16_t{9}}));
            EXPECT_EQ(At(CharaRecord::kStaggerCounter), kOff);
            EXPECT_EQ(Colour(), 152);
            EXPECT_EQ(Marker(), 1);

            // Monster ids 320-328 first take their own status back.
            StartEither(hard, mode);
            PlaceMonster(132, 1);
            Pass();
            EXPECT_EQ(Name(), "ケルナ+");
            EXPECT_EQ(StrengthNow(), (Strength{1321, 397, 133, 4, 667}));

            for (const std::uint16_t family : {77, 78, 91, 101, 123}) {
                SCOPED_TRACE(family);
                StartEither(hard, mode);
                PlaceMonster(family, 1);
                Pass();
                EXPECT_EQ(Name(), "ケルナ+");
                EXPECT_EQ(StrengthNow(), (Strength{20, 7, 5, 2, trap ? std::uint16_t{0} : std::uint16_t{9}}));
                EXPECT_EQ(Marker(), 99);
            }
        }
    }
}

// The shopkeepers take their status whatever the name mark says, and give
// no experience in mode 2.
TEST_F(ReadjustmentMonsters, ShopkeepersByLevelAndMode) {
    struct Case {
        std::uint16_t level;
        std::int32_t mode;
        Strength strength;
    };
    const Case cases[] = {
        {1, 0, {500, 500, 50, 2, 3000}},
        {2, 3, {700, 700, 70, 2, 5000}},
        {3, 5, {900, 900, 90, 2, 10000}},
        {3, 2, {900, 900, 90, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " mode " << c.mode);
        Start<Readjustment>(c.mode);
        PlaceMonster(73, c.level);
        Pass();
        EXPECT_EQ(StrengthNow(), c.strength);
        EXPECT_EQ(Name(), "ケルナ+");
    }
}

// The watchdogs and the thief guards by floor.
TEST_F(ReadjustmentMonsters, GuardsByFloor) {
    struct Case {
        std::uint16_t family, floor;
        Strength strength;
        std::string name;
        std::uint8_t colour;
    };
    const Case cases[] = {
        {74, 33, {50, 38, 40, 4, 0}, "ケルナ+", 0},        {74, 34, {100, 50, 40, 4, 0}, "猛犬+", 152},
        {74, 67, {150, 63, 40, 4, 0}, "闘犬+", 141},      {75, 33, {75, 113, 40, 2, 0}, "ケルナ+", 0},
        {75, 66, {150, 150, 40, 2, 0}, "岡っぴき+", 152}, {75, 67, {225, 188, 40, 2, 0}, "十手持ち+", 141},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "family " << c.family << " floor " << c.floor);
        Start<Readjustment>(0, c.floor);
        PlaceMonster(c.family, 1);
        Pass();
        EXPECT_EQ(StrengthNow(), c.strength);
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(Colour(), c.colour);
    }
}

// ---- Families 73-99.

// Family 76 on both sides of its chance by mode; levels 1 and 2 never vary
// in mode 2, where they draw nothing.
TEST_F(ReadjustmentMonsters, Family76ChanceByModeAndLevel) {
    struct Case {
        std::int32_t mode;
        std::uint16_t level;
        int draw;
        bool variant;
        std::size_t drawsLeft;
    };
    const Case cases[] = {
        {0, 1, 31, true, 0}, {0, 1, 32, false, 0}, {3, 2, 31, true, 0},  {4, 1, 15, true, 0},
        {4, 2, 16, false, 0}, {2, 1, 0, false, 1}, {2, 2, 0, false, 1},  {2, 3, 15, true, 0},
        {2, 3, 16, false, 0}, {1, 3, 32, false, 0}, {1, 3, 31, true, 0},
    };
    const std::string variants[] = {"", "ワルガマラ+", "ワルガマグッチ+", "ワルガマゴン+"};
    const Strength defaults[] = {{}, {8, 0, 8, 4, 10}, {30, 0, 15, 6, 50}, {50, 0, 16, 8, 100}};
    const Strength strengths[] = {{}, {22, 0, 8, 2, 10}, {50, 0, 15, 2, 50}, {100, 0, 20, 2, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " level " << c.level << " draw " << c.draw);
        Start<Readjustment>(c.mode);
        PlaceMonster(76, c.level).Set(CharaRecord::kEffectiveCounter, 5);
        GiveItem();
        Pass({c.draw});
        EXPECT_EQ(drawsLeft, c.drawsLeft);
        Strength expected = c.variant ? strengths[c.level] : defaults[c.level];
        if (c.mode >= 4) expected.exp = 0;
        EXPECT_EQ(StrengthNow(), expected);
        EXPECT_EQ(Name(), c.variant ? variants[c.level] : "ケルナ+");
        EXPECT_EQ(Colour(), c.variant ? 152 : 0);
        EXPECT_EQ(Marker(), c.variant ? 1 : 99);
        EXPECT_EQ(At(CharaRecord::kEffectiveCounter), c.variant ? 0 : 5);
        EXPECT_EQ(HeldItem().kind, c.variant ? 0 : 108);
    }
}

// Family 82 at level 3: ゾークドラゴン on 0, with its sixteen seals when the
// second draw allows; otherwise オロチ, which mode 2 never misses.
TEST_F(ReadjustmentMonsters, Family82DragonsByMode) {
    {
        Start<Readjustment>(0);
        PlaceMonster(82, 3);
        Pass({0, 32});
        EXPECT_EQ(Name(), "ゾークドラゴン+");
        EXPECT_EQ(StrengthNow(), (Strength{300, 150, 50, 4, 20000}));
        EXPECT_EQ(At(CharaRecord::kRoutineWord478), 3411);
        EXPECT_EQ(Colour(), 160);
        EXPECT_EQ(Marker(), 2);
        const game::GameAddress held{At(CharaRecord::kHeldItems[0])};
        ASSERT_FALSE(held.IsZero());
        EXPECT_EQ(Mem().Get(held + ItemRecord::kKind), 4);
        EXPECT_EQ(Mem().Get(held + ItemRecord::kSealCapacity), 16);
        EXPECT_EQ(Mem().Get(held + ItemRecord::kSealCount), 16);
        EXPECT_EQ(Mem().Bytes(held + ItemRecord::kSealIds.Offset(), game::kSealSlotCount),
                  std::vector<std::uint8_t>(game::kSealSlotCount, 37));
    }
    {
        Start<Readjustment>(0);
        PlaceMonster(82, 3);
        Pass({0, 33});
        EXPECT_EQ(Name(), "ゾークドラゴン+");
        EXPECT_EQ(HeldItem(), Held{});
    }
    struct Case {
        std::int32_t mode;
        int orochiDraw;
        bool orochi;
    };
    const Case cases[] = {{2, 255, true}, {0, 31, true}, {0, 32, false}, {5, 63, true}, {5, 64, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " draw " << c.orochiDraw);
        Start<Readjustment>(c.mode);
        PlaceMonster(82, 3);
        Pass({1, c.orochiDraw});
        EXPECT_EQ(drawsLeft, c.mode == 2 ? 1u : 0u);
        EXPECT_EQ(Name(), c.orochi ? "オロチ+" : "ケルナ+");
        EXPECT_EQ(At(CharaRecord::kLevel), c.orochi ? 1 : 3);
        EXPECT_EQ(Marker(), c.orochi ? 31 : 99);
        EXPECT_EQ(StrengthNow().maxHp, 20);
    }
}

// ---- Per-turn rules.

// Hard turns a running +442 off on a new turn, marked or not; Readjustment
// keeps it.
TEST_F(ReadjustmentMonsters, HardTurnsAngerOffOnNewTurn) {
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "Hard" : "Readjustment");
        StartEither(hard, 0);
        PlaceMonster(60, 1, 20, 20, "ケルナ+").Set(CharaRecord::kAngerCounter, 5);
        Pass();
        EXPECT_TRUE(RecordWrites().empty());
        NewTurnPass();
        EXPECT_EQ(At(CharaRecord::kAngerCounter), hard ? kOff : 5);
        NewTurnPass();
        EXPECT_TRUE(RecordWrites().empty());
    }
    Start<Hard>(0);
    PlaceMonster(60, 1, 20, 20, "ケルナ+");
    NewTurnPass();
    EXPECT_TRUE(RecordWrites().empty());
}

// Family 76: a plain one holding an item speeds up by level on a new turn;
// a variant goes back to speed 2 with +504 cleared.
TEST_F(ReadjustmentMonsters, Family76TurnSpeeds) {
    struct Case {
        std::uint16_t level;
        std::uint8_t marker;
        bool holding;
        std::uint8_t pair504;
        std::uint16_t speed;
    };
    const Case cases[] = {
        {1, 99, true, 0, 2},  {2, 99, true, 0, 6}, {3, 99, true, 0, 8}, {3, 99, false, 0, 2},
        {1, 1, false, 1, 2},  {3, 1, true, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " marker " << int{c.marker});
        Start<Readjustment>(0);
        PlaceMonster(76, c.level, 20, 20, "ケルナ+")
            .Set(CharaRecord::kTierByte498, c.marker)
            .Set(CharaRecord::kPairByte504, c.pair504);
        if (c.holding) GiveItem();
        Pass();
        EXPECT_TRUE(RecordWrites().empty());
        NewTurnPass();
        EXPECT_EQ(At(CharaRecord::kSpeeds[0]), c.speed);
        EXPECT_EQ(At(CharaRecord::kSpeeds[1]), c.speed);
        EXPECT_EQ(At(CharaRecord::kPairByte504), 0);
        NewTurnPass();
        EXPECT_TRUE(RecordWrites().empty());
    }
}

// Family 83's variant holding an item has +420 turned off on every tick.
TEST_F(ReadjustmentMonsters, Family83TurnsEffectOff) {
    for (const std::uint8_t marker : {1, 99}) {
        SCOPED_TRACE(int{marker});
        Start<Readjustment>(0);
        PlaceMonster(83, 1, 20, 20, "ケルナ+").Set(CharaRecord::kTierByte498, marker);
        GiveItem();
        Pass();
        EXPECT_EQ(At(CharaRecord::kEffectiveCounter), marker == 1 ? kOff : 0);
        Pass();
        EXPECT_TRUE(RecordWrites().empty());
    }
}

}  // namespace
