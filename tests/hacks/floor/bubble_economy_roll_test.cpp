// The BubbleBurst economy's states: the roll by floor band, the equipped
// seals' shift, the scrolls and ShiftEconomy, the information text.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bubble_burst_fixture.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"

namespace sim {
namespace {

// Tests here start on one floor, script the random draws for the next and read back the five
// states. Draws are taken in sector order, and drawsLeft tells how many the roll left unused.
class BubbleRollTest : public BubbleEconomyTest<hacks::VeyraHackBubbleBurst> {
protected:
    // The shield (record 401) carries these seals; nothing else is worn.
    void WearShieldWithSeals(const std::vector<std::uint8_t>& seals) {
        WearKinds(game, {0, 50});
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[0], 0);
        SetSeals(seals, 401);
    }
    // The game variable that a technique scroll's routine sets when read.
    void ReadScroll(std::uint16_t index) {
        const game::GameAddress effectWords = (game.ObjTable() + game::GameWorkArea::kEffectWords).address;
        // Both scrolls of a turn use this one halfword, so the tick has to follow each write
        // before the next overwrites it.
        Mem().SetU16(effectWords + 8, index);
        DriverTick();
    }
};

TEST_F(BubbleRollTest, EachFloorBandDrawsFromItsTableAndTheSealsShiftOutsideTheDeepFloors) {
    struct Case {
        const char* what;
        std::uint16_t floor;
        std::vector<std::uint8_t> seals;
        std::vector<int> draws;
        States expected;
        std::size_t drawsUsed;
    };
    // On floor 25 draw 8 gives the same state as draw 0, since that table has eight entries. Seals
    // 70 and 87 take one step off each and 74 and 85 add one, clamped to 0..6: a drawn 6 becomes 4
    // or stays 6. The second 74 adds nothing, and 70 with 74 cancels out. Floor 100 keeps {5, 4,
    // 3, 2, 1} and adds one.
    const Case cases[] = {
        {"floor 25, of eight", 25, {}, {0, 1, 6, 7, 8}, {2, 3, 3, 4, 2}, 5},
        {"floor 26, of 32", 26, {}, {0, 1, 7, 25, 31}, {1, 2, 3, 4, 5}, 5},
        {"floor 85", 85, {}, {0, 1, 4, 9, 31}, {0, 1, 2, 3, 6}, 5},
        {"floor 86 without draws or shift", 86, {74, 85}, {}, {0, 0, 0, 0, 0}, 0},
        {"floor 91 without draws or shift", 91, {70, 87}, {}, {6, 6, 6, 6, 6}, 0},
        {"floor 92 skips Stable", 92, {}, {2, 3, 4, 5, 6}, {2, 4, 5, 6, 0}, 5},
        {"seals 70 and 87 lower by two, not below 0", 85, {70, 87}, {0, 1, 4, 9, 31}, {0, 0, 0, 1, 4}, 5},
        {"seals 74 and 85 raise by two, not above 6", 85, {74, 85, 74}, {0, 1, 4, 9, 31}, {2, 3, 4, 5, 6}, 5},
        {"seal 70 against seal 74", 26, {70, 74}, {0, 1, 7, 25, 31}, {1, 2, 3, 4, 5}, 5},
        {"floor 100 draws nothing, the seals still shift", 100, {74}, {}, {6, 5, 4, 3, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting one floor earlier makes StartFloor a real floor change, and the descending
        // states reveal whether a floor rolled or kept them.
        auto& hack = Play(c.floor - 1);
        SetStates(hack, {5, 4, 3, 2, 1});
        WearShieldWithSeals(c.seals);
        StartFloor(c.floor, c.draws);
        EXPECT_EQ(hack.states, c.expected);
        EXPECT_EQ(c.draws.size() - drawsLeft, c.drawsUsed);
        EXPECT_EQ(hack.lastRolledFloor, c.floor);
    }
}

TEST_F(BubbleRollTest, Floor92NeverDrawsStable) {
    auto& hack = Play(91);
    StartFloor(92, {0, 0, 0, 0, 0});
    // Six draws cover the whole table, because draw 6 wraps to draw 0: 0 to 5 give 0, 1, 2, 4, 5,
    // 6.
    for (int r = 0; r < 6; ++r) {
        // Without this reset floor 92 would count as already rolled and the states of the first
        // roll would stay.
        hack.lastRolledFloor = 0;
        StartFloor(92, {r, r, r, r, r});
        EXPECT_NE(hack.states[0], Base::kStable) << r;
    }
}

TEST_F(BubbleRollTest, TheSameFloorRollsOnceUntilANewAdventureOnFloorOne) {
    auto& hack = Play(30);
    StartFloor(31, {0, 0, 0, 0, 0});
    SetStates(hack, {6, 6, 6, 6, 6});
    StartFloor(31, {0, 0, 0, 0, 0});
    EXPECT_EQ(hack.states, (States{6, 6, 6, 6, 6})) << "the same floor number does not roll again";

    StartFloor(1, {0, 0, 0, 0, 0});
    EXPECT_EQ(hack.states, (States{2, 2, 2, 2, 2}));
    NewTurn(1);
    EXPECT_EQ(hack.lastRolledFloor, 1) << "turn 1 is still the floor's start";
    // Turn 2 clears the remembered floor, so an adventure that begins on floor 1 rolls again even
    // when the last one also ended there: draw 7 now gives 4.
    NewTurn(2);
    EXPECT_EQ(hack.lastRolledFloor, 0);
    StartFloor(1, {7, 7, 7, 7, 7});
    EXPECT_EQ(hack.states, (States{4, 4, 4, 4, 4}));
}

TEST_F(BubbleRollTest, ShiftEconomyMovesTowardsStableOrBySteps) {
    struct Case {
        int steps;
        States before;
        States after;
    };
    // Zero steps moves every sector one step towards Stable (3), so 0 becomes 1 and 6 becomes 5. A
    // positive count lowers the state and a negative one raises it, stopping at 0 and 6.
    const Case cases[] = {
        {0, {0, 2, 3, 4, 6}, {1, 3, 3, 3, 5}},
        {1, {0, 2, 3, 4, 6}, {0, 1, 2, 3, 5}},
        {-1, {0, 2, 3, 4, 6}, {1, 3, 4, 5, 6}},
        {10, {0, 2, 3, 4, 6}, {0, 0, 0, 0, 0}},
        {-10, {0, 2, 3, 4, 6}, {6, 6, 6, 6, 6}},
    };
    auto& hack = Play(30);
    for (const Case& c : cases) {
        SetStates(hack, c.before);
        EXPECT_EQ(hack.ShiftEconomy(c.steps), 0);
        EXPECT_EQ(hack.states, c.after) << c.steps;
    }
}

TEST_F(BubbleRollTest, TwoScrollsReadOnOneTurnAreTakenInOrder) {
    auto& hack = PlayStarted(30);
    SetStates(hack, {3, 3, 3, 3, 3});
    ReadScroll(1);  // バブルの巻物
    ReadScroll(4);  // 超不景気の巻物
    EXPECT_EQ(hack.scrollFlags[Base::kScrollBubble], 1);
    EXPECT_EQ(hack.scrollFlags[Base::kScrollChouFukeiki], 1);
    EXPECT_EQ(hack.states, (States{3, 3, 3, 3, 3})) << "nothing before the new turn";

    // The new turn applies both flags and clears them, so they don't act again on the next turn;
    // the states end at Burst.
    NewTurn(11);
    EXPECT_EQ(hack.states, (States{6, 6, 6, 6, 6}));
    EXPECT_EQ(hack.scrollFlags, (std::array<std::uint8_t, Base::kScrollFlagCount>{}));
    EXPECT_EQ(InfoText(),
              "武具：Burst (崩壊)\n雑貨：Burst (崩壊)\n食品：Burst (崩壊)\n魔物：Burst (崩壊)\n体調：Burst (崩壊)\n");
}

TEST_F(BubbleRollTest, TheInformationTextNamesEachSectorsState) {
    auto& hack = Play(30);
    StartFloor(31, {0, 1, 7, 25, 31});
    EXPECT_EQ(InfoText(), "武具：Inflation (インフレ)\n雑貨：Prosperity (好景気)\n食品：Stable (安定)\n"
                          "魔物：Depression (不景気)\n体調：Deflation (デフレ)\n");
    // States outside 0..6, here 7 and -1, leave the sector's label with no name after it.
    SetStates(hack, {0, 6, 7, -1, 3});
    hack.UpdateInfoText();
    EXPECT_EQ(InfoText(), "武具：Bubble (バブル)\n雑貨：Burst (崩壊)\n食品：\n魔物：\n体調：Stable (安定)\n");
}

class PrototypeRollTest : public BubbleEconomyTest<hacks::VeyraHackBubbleBurstPrototype> {};

TEST_F(PrototypeRollTest, ItsOwnBandsPerSectorTablesOnTheLastFloorsAndNoSealShift) {
    struct Case {
        const char* what;
        std::uint16_t floor;
        std::vector<int> draws;
        States expected;
        std::size_t drawsUsed;
    };
    // Draws 16 to 31 repeat 0 to 15 on floors 26 and 50, so that table has sixteen entries. On
    // floor 95 draw 3 gives food 6 but monsters 2, because the sectors have their own tables
    // there.
    const Case cases[] = {
        {"floor 26 in the table of 1-50", 26, {0, 1, 4, 12, 15}, {1, 2, 3, 4, 5}, 5},
        {"floor 50", 50, {16, 17, 20, 28, 31}, {1, 2, 3, 4, 5}, 5},
        {"floor 51", 51, {0, 1, 4, 9, 31}, {0, 1, 2, 3, 6}, 5},
        {"floor 90", 90, {}, {0, 0, 0, 0, 0}, 0},
        {"floor 95: the monsters at most 2", 95, {0, 1, 3, 3, 2}, {0, 3, 6, 2, 3}, 5},
        {"floor 100", 100, {}, {5, 4, 3, 2, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& hack = Play(c.floor - 1);
        SetStates(hack, {5, 4, 3, 2, 1});
        // Seals that shift BubbleBurst's states by two.
        WearKinds(game, {0, 50});
        // If these seals counted here, floor 100 would end at {3, 2, 1, 0, 0} instead of keeping
        // its states.
        SetSeals({70, 87}, 401);
        StartFloor(c.floor, c.draws);
        EXPECT_EQ(hack.states, c.expected);
        EXPECT_EQ(c.draws.size() - drawsLeft, c.drawsUsed);
    }
}

}  // namespace
}  // namespace sim
