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

// Puts one monster into simulated memory, runs the per-object pass over it and compares the record
// read back: name, strength, colour, marker, level, held item. A case goes in a fixed order: Start
// or StartEither picks class, mode and floor, PlaceMonster fills the record, further sets or
// GiveItem adjust it, and Pass runs with the scripted draws. Draws are taken in list order, so
// drawsLeft tells a rule that missed from one that did not draw. Two marks carry state between
// passes: the "+" ending the name, and byte 498, which records the variant chosen. NewTurnPass
// advances the floor turn counter first, which separates the per-turn rules from the rest.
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
            // 50 is the experience of family 84's plain level-1 row, and the trap modes replace it
            // with 0.
            const std::uint16_t pakoExp = trap ? 0 : 50;

            StartEither(hard, mode);
            PlaceMonster(84, 1, 20, 20, "ケルナ+");
            // A draw of 0 would choose the variant if the rule were reached. No write and one draw
            // left show that the pass stops at the name mark before drawing.
            Pass({0});
            EXPECT_TRUE(RecordWrites().empty());
            EXPECT_EQ(drawsLeft, 1u);

            StartEither(hard, mode);
            // With the name still unmarked the plain row 45/23/8/3 is written and the name gets
            // its mark, but 99 settles the choice beforehand, so the 0 that would have chosen the
            // variant stays in the script.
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
            // 98 has to survive the pass: the plain outcome normally writes 99 here, which would
            // lose the difference between the two values.
            EXPECT_EQ(Marker(), 98);

            StartEither(hard, mode);
            // Level 1 with marker 31 is the state a level-3 monster is left in once it has become
            // オロチ, as Family82DragonsByMode checks. The level alone would pick the wrong rules, so
            // the marker has to decide, and it does so without a scripted draw.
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
            // The first four values are still PlaceMonster's 20/7/5/2, not the variant's row.
            // Experience is handled apart from them: the trap modes clear it on a dead monster
            // too, and the other modes leave the 9.
            EXPECT_EQ(StrengthNow(), (Strength{20, 7, 5, 2, trap ? std::uint16_t{0} : std::uint16_t{9}}));
            EXPECT_EQ(At(CharaRecord::kStaggerCounter), kOff);
            EXPECT_EQ(Colour(), 152);
            EXPECT_EQ(Marker(), 1);

            // Monster ids 320-328 first take their own status back, then
            // give no experience in the trap modes.
            StartEither(hard, mode);
            PlaceMonster(132, 1);
            Pass();
            EXPECT_EQ(Name(), "ケルナ+");
            // The order matters in the trap modes: if experience were cleared before the status
            // came back, it would end at 667 again instead of 0.
            EXPECT_EQ(StrengthNow(), (Strength{1321, 397, 133, 4, trap ? std::uint16_t{0} : std::uint16_t{667}}));

            // Even with no row to apply, these families get the "+" and marker 99, and the trap
            // modes still clear their experience.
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

// The mark fits in the name field with the longest name, and a variant's
// name replaces it whole.
TEST_F(ReadjustmentMonsters, LongestNamesKeepTheMarkInTheField) {
    // The name ends in a single-byte letter so that the mark can take exactly its place: fourteen
    // kana and "A" become fourteen kana and "+", the same length in bytes, with no kana cut in
    // half.
    const std::string longest = "アイウエオカキクケコサシスセA";
    // The case only means something while this name fills the field exactly. If the limit changes,
    // the test stops here instead of passing on a name that has room to spare.
    ASSERT_EQ(longest.size(), game::kCharaNameMax);
    Start<Readjustment>(0);
    PlaceMonster(77, 1, 20, 20, longest);
    Pass();
    EXPECT_EQ(Name(), "アイウエオカキクケコサシスセ+");

    Start<Readjustment>(0);
    PlaceMonster(84, 1, 20, 20, longest);
    // Draw 0 chooses family 84's variant. Nothing of the longer old name may remain behind the
    // shorter new one.
    Pass({0});
    EXPECT_EQ(Name(), "GB2パコレプキン+");
}

// The shopkeepers take their status whatever the name mark says, and give
// no experience in mode 2.
TEST_F(ReadjustmentMonsters, ShopkeepersByLevelAndMode) {
    struct Case {
        std::uint16_t level;
        std::int32_t mode;
        Strength strength;
    };
    // Level alone sets the first four values. The two level-3 rows differ only by mode: mode 5
    // keeps the 10000, although it clears the experience of the families in the frame test, while
    // mode 2 gives 0.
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
    // The rows sit on the edges of the floor bands. Family 74 shows the middle band starting
    // between 33 and 34, family 75 shows it ending between 66 and 67. No draws are scripted,
    // because the floor decides alone.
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
    // In modes 0 and 1 a draw of 31 hits and 32 misses. In mode 4, and at level 3 in mode 2, the
    // edge lies between 15 and 16. The rows for levels 1 and 2 in mode 2 offer a 0, which would
    // hit any of these chances, and expect it to be left over.
    const Case cases[] = {
        {0, 1, 31, true, 0}, {0, 1, 32, false, 0}, {3, 2, 31, true, 0},  {4, 1, 15, true, 0},
        {4, 2, 16, false, 0}, {2, 1, 0, false, 1}, {2, 2, 0, false, 1},  {2, 3, 15, true, 0},
        {2, 3, 16, false, 0}, {1, 3, 32, false, 0}, {1, 3, 31, true, 0},
    };
    // Entry 0 of the three tables is filler, so that a level from 1 to 3 can be used as the index
    // directly.
    const std::string variants[] = {"", "ワルガマラ+", "ワルガマグッチ+", "ワルガマゴン+"};
    const Strength defaults[] = {{}, {8, 0, 8, 4, 10}, {30, 0, 15, 6, 50}, {50, 0, 16, 8, 100}};
    const Strength strengths[] = {{}, {22, 0, 8, 2, 10}, {50, 0, 15, 2, 50}, {100, 0, 20, 2, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " level " << c.level << " draw " << c.draw);
        Start<Readjustment>(c.mode);
        // The counter starts at 5 and the monster holds an item so that the variant's edits can be
        // seen: it ends with counter 0 and empty hands, while a plain monster keeps both the 5 and
        // kind 108.
        PlaceMonster(76, c.level).Set(CharaRecord::kEffectiveCounter, 5);
        GiveItem();
        Pass({c.draw});
        EXPECT_EQ(drawsLeft, c.drawsLeft);
        Strength expected = c.variant ? strengths[c.level] : defaults[c.level];
        // The tables hold the experience of the ordinary modes. The trap modes clear it whichever
        // row was chosen.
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
        // The first draw, 0, chooses the dragon. The second decides about the weapon: 32 still
        // gives it, and 33 in the next block does not.
        Pass({0, 32});
        EXPECT_EQ(Name(), "ゾークドラゴン+");
        EXPECT_EQ(StrengthNow(), (Strength{300, 150, 50, 4, 20000}));
        EXPECT_EQ(At(CharaRecord::kRoutineWord478), 3411);
        EXPECT_EQ(Colour(), 160);
        EXPECT_EQ(Marker(), 2);
        const game::GameAddress held{At(CharaRecord::kHeldItems[0])};
        // Stops the test if no item was given, since the reads below would otherwise start from
        // address zero.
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
        // Missing the second draw costs only the weapon; the dragon itself is already settled by
        // the first.
        Pass({0, 33});
        EXPECT_EQ(Name(), "ゾークドラゴン+");
        EXPECT_EQ(HeldItem(), Held{});
    }
    struct Case {
        std::int32_t mode;
        int orochiDraw;
        bool orochi;
    };
    // The first draw is 1 in these cases, which misses ゾークドラゴン, so the second one belongs to オロチ.
    // It hits up to 31 in mode 0 and up to 63 in mode 5. Mode 2 takes オロチ without asking, so its
    // 255, a miss elsewhere, is left over.
    const Case cases[] = {{2, 255, true}, {0, 31, true}, {0, 32, false}, {5, 63, true}, {5, 64, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " draw " << c.orochiDraw);
        Start<Readjustment>(c.mode);
        PlaceMonster(82, 3);
        Pass({1, c.orochiDraw});
        EXPECT_EQ(drawsLeft, c.mode == 2 ? 1u : 0u);
        EXPECT_EQ(Name(), c.orochi ? "オロチ+" : "ケルナ+");
        // Becoming オロチ lowers the level to 1, and marker 31 is then the only one of the two that
        // still tells it from a true level-1 monster.
        EXPECT_EQ(At(CharaRecord::kLevel), c.orochi ? 1 : 3);
        EXPECT_EQ(Marker(), c.orochi ? 31 : 99);
        // Max HP stays at PlaceMonster's 20 on either outcome, so the change to オロチ does not bring
        // a new max HP in this pass.
        EXPECT_EQ(StrengthNow().maxHp, 20);
    }
}

// The telling rows of families 79-99 byte for byte in the record, on both
// sides of their draws: name, strength, colour, marker, level, held item.
TEST_F(ReadjustmentMonsters, FamilyRowsByModeFloorAndDraw) {
    // The marker is the value of byte 498 before the pass and markerAfter the value it leaves.
    // Rows that don't give drawsLeft expect the whole script to be used.
    struct Case {
        const char* what;
        std::uint16_t family, level;
        std::int32_t mode;
        std::uint16_t floor;
        std::uint8_t marker;
        bool holding;
        std::vector<int> draws;
        std::string name;
        Strength strength;
        std::uint8_t colour, markerAfter;
        std::uint16_t levelAfter;
        Held held;
        std::size_t drawsLeft = 0;
    };
    const Strength u = kUntouched;
    const Held none{};
    const Held kept{108, 0, 0};
    constexpr std::uint16_t kStaffKind = 370;
    // Many rows come in pairs around a threshold. For family 87, a first draw of 47 allows a
    // variant and 48 does not; then 31 gives ガンコ戦車 with marker 3, and 32 gives 初代イッテツ戦車 with
    // marker 2. A preset marker replaces those choices: marker 3 with no draws gives the same
    // ガンコ戦車 row. It need not replace the draw for an item: family 79 with marker 32 still takes
    // the 33 that denies the staff.
    const Case cases[] = {
        {"79 mode 2 any floor, staff with staff flags", 79, 3, 2, 30, 0, false, {0, 32}, "シューベル系Lv4+",
         {200, 70, 15, 2, 6000}, 160, 32, 2, {370, 99, 1}},
        {"79 mode 0 floor 30: no chance", 79, 3, 0, 30, 0, false, {0}, "ケルナ+", u, 0, 99, 3, none, 1},
        {"79 mode 0 floor 85: level 2", 79, 3, 0, 85, 0, false, {0, 33}, "シューベル系Lv4+", {200, 70, 15, 2, 6000},
         160, 32, 2, none},
        {"79 mode 1 floor 85: no chance", 79, 3, 1, 85, 0, false, {0}, "ケルナ+", u, 0, 99, 3, none, 1},
        {"79 mode 1 floor 80: level 1", 79, 3, 1, 80, 0, false, {0, 32}, "シューベル系Lv4+",
         {200, 70, 15, 2, 6000}, 160, 32, 1, {370, 99, 0}},
        {"79 marker 32 on floor 30 of mode 0", 79, 1, 0, 30, 32, false, {33}, "シューベル系Lv4+",
         {200, 70, 15, 2, 6000}, 160, 32, 1, none},
        {"80 level 2 variant", 80, 2, 0, 30, 0, true, {31}, "初代タウロス+", {95, 35, 2, 2, 120}, 0, 1, 2, none},
        {"80 level 2 default drops in mode 3", 80, 2, 3, 30, 0, true, {32, 167}, "ケルナ+", {120, 55, 5, 2, 450}, 0,
         99, 2, none},
        {"80 level 2 default keeps on 168", 80, 2, 3, 30, 0, true, {32, 168}, "ケルナ+", {120, 55, 5, 2, 450}, 0, 99,
         2, kept},
        {"81 デブードン", 81, 3, 0, 30, 0, false, {0, 32}, "デブードン+", {130, 60, 15, 8, 6000}, 160, 2, 3,
         {142, 99, 1}},
        {"83 黄金トド on floor 60", 83, 3, 0, 60, 0, false, {0, 0}, "黄金トド+", {80, 0, 8, 8, 8000}, 160, 32, 3,
         {300, 0, 65}},
        {"83 ゴットドファーザ", 83, 3, 0, 60, 0, false, {1, 15}, "ゴットドファーザ+", {80, 30, 8, 2, 200}, 152, 31, 2,
         none},
        {"83 黒トド in mode 4", 83, 3, 4, 60, 0, false, {1, 16}, "黒トド+", {20, 7, 5, 2, 0}, 0, 99, 2, none},
        {"83 nothing in mode 0", 83, 3, 0, 60, 0, false, {1, 16}, "ケルナ+", u, 0, 99, 3, none},
        {"83 プラチナトド by marker", 83, 3, 0, 80, 33, false, {}, "プラチナトド+", {80, 0, 8, 2, 6000}, 160, 33, 3,
         {59, 0, 1}},
        {"84 mode 2 variant on 127", 84, 2, 2, 30, 0, false, {127}, "GB2パコレプキーナ+", {80, 45, 10, 2, 150}, 152, 1,
         2, none},
        {"84 mode 2 default on 128", 84, 2, 2, 30, 0, false, {128}, "ケルナ+", {80, 40, 10, 3, 180}, 0, 99, 2, none},
        {"86 ちびタンク", 86, 1, 0, 30, 0, false, {63, 64, 1}, "ちびタンク+", {35, 6, 11, 2, 30}, 115, 1, 1, none},
        {"86 初代ちびタンク", 86, 1, 0, 30, 0, false, {63, 64, 2}, "初代ちびタンク+", {35, 6, 11, 4, 30}, 116, 1, 1,
         none},
        {"86 初代コドモ戦車", 86, 1, 0, 30, 0, false, {63, 63}, "初代コドモ戦車+", {30, 5, 11, 4, 28}, 152, 2, 1, none},
        {"86 default on 64", 86, 1, 0, 30, 0, false, {64}, "ケルナ+", {30, 5, 11, 2, 28}, 0, 99, 1, none},
        {"86 marker 2", 86, 1, 0, 30, 2, false, {}, "初代コドモ戦車+", {30, 5, 11, 4, 28}, 152, 2, 1, none},
        {"86 marker 99", 86, 1, 0, 30, 99, false, {}, "ケルナ+", {30, 5, 11, 2, 28}, 0, 99, 1, none},
        {"87 初代イッテツ戦車", 87, 2, 0, 30, 0, false, {47, 32}, "初代イッテツ戦車+", {60, 255, 11, 4, 800}, 116, 2,
         2, none},
        {"87 ガンコ戦車", 87, 2, 0, 30, 0, false, {47, 31}, "ガンコ戦車+", {60, 15, 11, 2, 300}, 152, 3, 2, none},
        {"87 unchanged on 48", 87, 2, 0, 30, 0, false, {48}, "ケルナ+", u, 0, 99, 2, none},
        {"87 marker 3", 87, 2, 0, 30, 3, false, {}, "ガンコ戦車+", {60, 15, 11, 2, 300}, 152, 3, 2, none},
        {"89 level 1 on 31", 89, 1, 0, 30, 0, true, {31}, "ケルナ+", u, 0, 99, 1, {566, 5963, 65}},
        {"89 level 2 on 32", 89, 2, 0, 30, 0, true, {32}, "ケルナ+", u, 0, 99, 2, {566, 7777, 1}},
        {"89 holding nothing", 89, 1, 0, 30, 0, false, {0}, "ケルナ+", u, 0, 99, 1, none, 1},
        {"90 level 3 variant drops", 90, 3, 0, 30, 0, true, {15}, "GBにぎり親方+", {40, 25, 15, 2, 108}, 152, 1, 3,
         none},
        {"90 level 3 plain drops", 90, 3, 0, 30, 0, true, {16}, "ケルナ+", u, 0, 99, 3, none},
        {"90 にぎり会長", 90, 4, 0, 30, 0, false, {0, 32}, "にぎり会長+", {120, 50, 15, 6, 6000}, 160, 2, 4,
         {17, 0, 1}},
        {"90 GBにぎり元締め", 90, 4, 0, 30, 0, false, {1, 15}, "GBにぎり元締め+", {60, 50, 15, 2, 1600}, 152, 1, 4,
         none},
        {"92 level 1 code 2", 92, 1, 0, 30, 0, false, {64, 63}, "DSエーテルデビル+", {50, 30, 15, 2, 95}, 152, 2, 1,
         none},
        {"92 level 1 code 3", 92, 1, 0, 30, 0, false, {64, 64, 63}, "初代エーテルデビル+", {50, 30, 15, 2, 95}, 116, 3,
         1, none},
        {"92 level 1 default", 92, 1, 0, 30, 0, false, {64, 64, 64}, "ケルナ+", {50, 25, 15, 3, 95}, 0, 99, 1, none},
        {"92 level 2 marker 3 as 2", 92, 2, 0, 30, 3, false, {}, "ホルムデーモン+", {75, 45, 15, 2, 500}, 152, 2, 2,
         none},
        {"92 level 3 もどき in mode 2", 92, 3, 2, 30, 0, false, {127}, "ミラージュもどき+", {100, 60, 20, 2, 200}, 114,
         1, 3, none},
        {"92 level 4 from floor 84", 92, 4, 0, 84, 0, false, {0, 63}, "DSアストラルデビル+", {150, 60, 20, 4, 3600},
         152, 2, 4, none},
        {"93 level 2 on floor 17", 93, 2, 0, 17, 0, false, {}, "めまわす大根+", {64, 23, 13, 2, 15}, 0, 1, 2, none},
        {"93 level 3 on floor 77", 93, 3, 0, 77, 0, false, {}, "ケルナ+", u, 0, 99, 3, none},
        {"94 level 2", 94, 2, 0, 30, 0, false, {}, "ケルナ+", {20, 7, 5, 2, 65}, 0, 99, 2, none},
        {"96 level 2 variant", 96, 2, 0, 30, 0, false, {31}, "GB2はんにゃ武者+", {43, 20, 11, 2, 92}, 152, 1, 2,
         none},
        {"99 ジャガリーヌ王女", 99, 3, 0, 30, 0, false, {0, 32}, "ジャガリーヌ王女+", {150, 35, 15, 8, 6666}, 160, 1, 3,
         {297, 0, 65}},
        {"99 level 2 drops", 99, 2, 0, 30, 0, true, {}, "ケルナ+", {90, 30, 10, 2, 100}, 0, 99, 2, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start<Readjustment>(c.mode, c.floor);
        PlaceMonster(c.family, c.level).Set(CharaRecord::kTierByte498, c.marker);
        if (c.holding) GiveItem();
        Pass(c.draws);
        // One draw is left where the rule must not draw: family 79 on a floor that gives its mode
        // no chance, and family 89 with no held item to replace.
        EXPECT_EQ(drawsLeft, c.drawsLeft);
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(StrengthNow(), c.strength);
        EXPECT_EQ(Colour(), c.colour);
        EXPECT_EQ(Marker(), c.markerAfter);
        EXPECT_EQ(At(CharaRecord::kLevel), c.levelAfter);
        // The item rules may flag a kept item and a new staff afterwards.
        const Held held = HeldItem();
        EXPECT_EQ(held.kind, c.held.kind);
        EXPECT_EQ(held.number, c.held.number);
        // As a result the flags written in the table's staff rows are not compared. Other results,
        // including kind 0 for empty hands, have their flags checked.
        if (c.held.kind != kept.kind && c.held.kind != kStaffKind) {
            EXPECT_EQ(held.flags, c.held.flags);
        }
    }
}

// The edits beside the strength: routine and counter words, flag bits.
TEST_F(ReadjustmentMonsters, FamilyRowsSetTheirWordsAndBits) {
    Start<Readjustment>(0);
    // A nonzero start makes the variant's clearing of the counter visible.
    PlaceMonster(83, 1).Set(CharaRecord::kEffectiveCounter, 5);
    Pass({15});
    EXPECT_EQ(Name(), "ワルットド+");
    EXPECT_EQ(At(CharaRecord::kEffectiveCounter), 0);
    EXPECT_EQ(At(CharaRecord::kRoutineWords[11]), 2358);

    Start<Readjustment>(0);
    PlaceMonster(85, 1);
    Pass({31});
    EXPECT_EQ(Name(), "クロスボウヤー+");
    EXPECT_EQ(StrengthNow(), (Strength{25, 10, 6, 2, 15}));
    // The second attack value is a field of its own, which StrengthNow does not read: it is 9 here
    // beside an attack of 10.
    EXPECT_EQ(At(CharaRecord::kAttack2), 9);

    Start<Readjustment>(0);
    // 0x05 sets bits 0 and 2. The variant must clear bit 2 and leave bit 0, which gives 0x01; a
    // plain overwrite with zero would fail.
    PlaceMonster(92, 1).Set(CharaRecord::kFlagByte103, 0x05);
    Pass({64, 63});
    EXPECT_EQ(At(CharaRecord::kFlagByte103), 0x01);
    EXPECT_EQ(At(CharaRecord::kMove2) & 0x08, 0x08);

    Start<Readjustment>(0, 17);
    // Of the two bits set here only bit 0 may go, so 0x03 becomes 0x02. This row is chosen by
    // floor 17 and takes no draw.
    PlaceMonster(93, 2).Set(CharaRecord::kMove1, 0x03);
    Pass();
    EXPECT_EQ(At(CharaRecord::StatusCounterAt(410)), kOff);
    EXPECT_EQ(At(CharaRecord::kMove1), 0x02);

    Start<Readjustment>(0);
    PlaceMonster(95, 1);
    Pass();
    EXPECT_EQ(At(game::ObjField<std::uint8_t>{480}), 3);
}

// Staffs given by a variant have 3-5 charges, 5-7 in Readjustment's mode 2
// (family 110 at level 2 by its marker, holding an item).
TEST_F(ReadjustmentMonsters, StaffChargesByClassAndMode) {
    struct Case {
        bool hard;
        std::int32_t mode;
        int draw;
        std::int32_t charges;
    };
    // The charges are a base plus the draw: 3 + 2 = 5 in mode 0, and 5 + 2 = 7 in Readjustment's
    // mode 2. Hard keeps the base of 3 in mode 2 as well, so the same draw of 2 gives 5 there.
    const Case cases[] = {
        {false, 0, 0, 3}, {false, 0, 2, 5}, {false, 2, 0, 5}, {false, 2, 2, 7},
        {true, 2, 0, 3},  {true, 2, 2, 5},  {true, 3, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.hard ? "Hard" : "Readjustment") << " mode " << c.mode << " draw "
                                          << c.draw);
        StartEither(c.hard, c.mode, 60);
        // Marker 21 selects the variant without a draw, which leaves the single scripted draw for
        // the charges.
        PlaceMonster(110, 2).Set(CharaRecord::kTierByte498, 21);
        GiveItem();
        Pass({c.draw});
        EXPECT_EQ(Name(), "64エビルカンガルー+");
        // Kind 367 in place of 108 shows that the staff took the place of the item given above.
        EXPECT_EQ(HeldItem().kind, 367);
        EXPECT_EQ(HeldItem().number, c.charges);
    }
}

// ---- Per-turn rules.

// Hard turns a running +442 off on a new turn, marked or not; Readjustment
// keeps it.
TEST_F(ReadjustmentMonsters, HardTurnsAngerOffOnNewTurn) {
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "Hard" : "Readjustment");
        StartEither(hard, 0);
        // The name already carries its mark, so the family rules pass the record by and a write
        // can only come from a per-turn rule.
        PlaceMonster(60, 1, 20, 20, "ケルナ+").Set(CharaRecord::kAngerCounter, 5);
        Pass();
        // The turn has not advanced yet, so even Hard must leave the running counter alone.
        EXPECT_TRUE(RecordWrites().empty());
        NewTurnPass();
        EXPECT_EQ(At(CharaRecord::kAngerCounter), hard ? kOff : 5);
        NewTurnPass();
        // Once the counter is off, another new turn writes nothing, so the rule does not store the
        // same value again every turn.
        EXPECT_TRUE(RecordWrites().empty());
    }
    Start<Hard>(0);
    // The same holds for a counter left as PlaceMonster sets it: a new turn alone is no reason for
    // Hard to write.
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
    // The item is needed for the speed-up: level 3 gets 8 with one and stays at 2 without. Level 1
    // stays at 2 even when holding. PlaceMonster's speed is already 2, so the variant rows show
    // their reset through +504, which starts at 1 and must end at 0.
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
        // The first pass runs in the same turn and must write nothing, which proves that the
        // change below comes from the new turn.
        EXPECT_TRUE(RecordWrites().empty());
        NewTurnPass();
        EXPECT_EQ(At(CharaRecord::kSpeeds[0]), c.speed);
        // Both speed words have to change together.
        EXPECT_EQ(At(CharaRecord::kSpeeds[1]), c.speed);
        EXPECT_EQ(At(CharaRecord::kPairByte504), 0);
        NewTurnPass();
        // A second new turn finds the values already in place and leaves the record unwritten.
        EXPECT_TRUE(RecordWrites().empty());
    }
}

// Family 83's variant holding an item has +420 turned off on every tick.
TEST_F(ReadjustmentMonsters, Family83TurnsEffectOff) {
    // Marker 1 is the variant and 99 the plain monster, which holds the same item and must keep
    // its counter at 0.
    for (const std::uint8_t marker : {1, 99}) {
        SCOPED_TRACE(int{marker});
        Start<Readjustment>(0);
        PlaceMonster(83, 1, 20, 20, "ケルナ+").Set(CharaRecord::kTierByte498, marker);
        GiveItem();
        Pass();
        EXPECT_EQ(At(CharaRecord::kEffectiveCounter), marker == 1 ? kOff : 0);
        // The turn counter is not moved between the passes, so the rule runs again here. It finds
        // the counter already off and writes nothing.
        Pass();
        EXPECT_TRUE(RecordWrites().empty());
    }
}

}  // namespace
