/*
 * Checks the questions a hack asks about the floor, the turn counter, the dungeon type and the
 * squares around the hero, most of them answered from the global snapshot. The questions about
 * change compare the snapshot's current values either with those the driver stored in the hack
 * context on its last tick or with the snapshot's own previous ones. The driver therefore has to
 * store its values after the questions of a tick have been asked, a part the first test plays
 * itself. The other tests fill the snapshot by hand, some of them on a simulated game whose
 * records are read too.
 */
#include "hack/floor_queries.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "game/snapshot/game_snapshot.h"
#include "game/records/fixed_records.h"
#include "hack/hack_context.h"
#include "support/attached_game.h"

using namespace game;
using namespace hack;

namespace {

class FloorQueryTicks : public sim::AttachedGameTest {
protected:
    FloorQueryTicks() : AttachedGameTest(sim::Start::kGame) {}
};

// Ticks as the program runs them: the game's counters change, the snapshot
// reads them, the queries answer, and the driver records this tick's values.
TEST_F(FloorQueryTicks, FloorAndTurnQueriesOverASequenceOfTicks) {
    // One tick: the first three fields are put into the game, the others are the answers expected
    // during that tick.
    struct Step {
        std::uint16_t floor;
        std::uint16_t index;
        std::uint16_t turns;
        bool newFloor;
        bool floorStart;
        bool reset;
        bool restarted;
        bool turnChanged;
        bool indexChanged;
    };
    // The rows follow two rules. A floor is new when its number changes or when the counter falls
    // on floor 1, since a fresh start there leaves the number at 1. A floor start is a new floor
    // or a counter of at most 1, so floor 2 entered at turn 40 is a start for one tick only. A
    // change of the index alone, as in the last row, makes neither.
    const Step steps[] = {
        // floor index turns   new    start  reset  restart changed index
        {1, 1, 0, true, true, false, true, true, true},  // first tick: the previous turns are 0xFFFF
        {1, 1, 1, false, true, false, false, true, false},
        {1, 1, 1, false, true, false, false, false, false},  // 1 -> 1
        {1, 1, 57, false, false, false, false, true, false},
        {1, 1, 0, true, true, true, true, true, false},  // 57 -> 0 on floor 1
        {1, 1, 0, false, true, false, false, false, false},  // 0 -> 0
        {1, 1, 1, false, true, false, false, true, false},
        {1, 1, 0, true, true, true, true, true, false},  // 1 -> 0
        {1, 1, 5, false, false, false, false, true, false},
        {1, 1, 1, true, true, true, true, true, false},  // 5 -> 1
        {2, 3, 40, true, true, false, false, true, true},
        {2, 3, 40, false, false, false, false, false, false},
        {2, 3, 0, false, true, true, true, true, false},  // a reset off floor 1 is no new floor
        {2, 4, 2, false, false, false, false, true, true},
    };
    int tick = 0;
    for (const Step& step : steps) {
        game.EnterDungeon(0, step.floor, step.index);
        game.SetWorkArea(GameWorkArea::kFloorTurns, step.turns);
        // The questions must run after the snapshot is read and before the context takes over this
        // tick's values. Stored any earlier, the new values would be compared with themselves and
        // no change would be found.
        const int state = Tick([&] {
            EXPECT_EQ(IsNewFloor(), step.newFloor) << "tick " << tick;
            EXPECT_EQ(IsFloorStart(), step.floorStart) << "tick " << tick;
            EXPECT_EQ(IsTurnCounterReset(), step.reset) << "tick " << tick;
            EXPECT_EQ(IsTurnCounterRestarted(), step.restarted) << "tick " << tick;
            EXPECT_EQ(TurnCounterChanged(), step.turnChanged) << "tick " << tick;
            EXPECT_EQ(FloorIndexChangedSinceLastTick(), step.indexChanged) << "tick " << tick;
            // The first tick has no row before it and counts as a change, because the context does
            // not hold floor 1 yet.
            EXPECT_EQ(FloorChangedSinceLastTick(), tick == 0 || step.floor != steps[tick - 1].floor) << "tick " << tick;
            HackContext& context = TheHackContext();
            const GameSnapshot& snapshot = TheGameSnapshot();
            context.turn = snapshot.floorTurns;
            context.floor = snapshot.currentFloor;
            // Takes the index, not the floor number. The two can differ: floor 2 has index 3 in
            // the table.
            context.floorNumberAtStart = snapshot.floorIndex;
        });
        // Guards the expectations inside the callback: a tick that ended early without running it
        // would otherwise pass unnoticed.
        ASSERT_EQ(state, 5);
        ++tick;
    }
}

// The reset is measured against the driver's last tick, the restart against
// the previous snapshot: a tick the driver did not see tells them apart.
TEST(FloorQueries, ResetComparesWithTheDriverRestartWithThePreviousSnapshot) {
    // The current counter is 0 in both halves, and the 30 sits in just one of the two places. In
    // the context it makes a reset, in the previous snapshot a restart.
    GameSnapshot& snapshot = TheGameSnapshot();
    snapshot.previousFloorTurns = 0;
    snapshot.floorTurns = 0;
    TheHackContext().turn = 30;
    EXPECT_TRUE(IsTurnCounterReset());
    EXPECT_FALSE(IsTurnCounterRestarted());
    TheHackContext().turn = 0;
    snapshot.previousFloorTurns = 30;
    EXPECT_FALSE(IsTurnCounterReset());
    EXPECT_TRUE(IsTurnCounterRestarted());
}

TEST(FloorQueries, DungeonTypeGroups) {
    struct Case {
        DungeonTypeGroup group;
        std::uint8_t type;
        bool in;
    };
    using G = DungeonTypeGroup;
    // The cases lie on the edges of the groups and in their gaps: group C has 15, 22 and 33 but
    // not 14, 21, 24, 26 or 32. Type 0 and types far above the groups, such as 64 and 255, must
    // answer false.
    const Case cases[] = {
        {G::kGroupD, 6, false},  {G::kGroupD, 11, false}, {G::kGroupD, 21, true},  {G::kGroupD, 2, true},
        {G::kGroupD, 34, true},  {G::kGroupD, 1, false},  {G::kGroupD, 35, false}, {G::kGroupC, 15, true},
        {G::kGroupC, 33, true},  {G::kGroupC, 14, false}, {G::kGroupC, 21, false}, {G::kGroupC, 24, false},
        {G::kGroupC, 26, false}, {G::kGroupC, 32, false}, {G::kGroupC, 22, true},  {G::kGroupB, 18, true},
        {G::kGroupB, 31, true},  {G::kGroupB, 32, false}, {G::kGroupB, 17, false}, {G::kGroupA, 23, true},
        {G::kGroupA, 29, true},  {G::kGroupA, 18, false}, {G::kType12_22_33, 22, true},
        {G::kType12_22_33, 23, false}, {G::kType16, 16, true}, {G::kType16, 15, false},
        {G::kType15_16, 15, true}, {G::kType27_28, 28, true}, {G::kType27_28, 29, false},
        {G::kType21, 21, true},  {G::kType21, 20, false}, {G::kGroupD, 0, false},
        {G::kGroupD, 64, false}, {G::kGroupD, 255, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsDungeonTypeIn(c.group, c.type), c.in)
            << "group " << static_cast<int>(c.group) << ", type " << static_cast<int>(c.type);
    }
    // This form takes the type from the snapshot instead of a parameter: 27 is in group A, 30 is
    // not.
    TheGameSnapshot().dungeonType = 27;
    EXPECT_TRUE(IsCurrentDungeonTypeGroupA());
    TheGameSnapshot().dungeonType = 30;
    EXPECT_FALSE(IsCurrentDungeonTypeGroupA());
}

TEST(FloorQueries, ObjectTypes) {
    EXPECT_TRUE(IsObjectType79(79));
    EXPECT_FALSE(IsObjectType79(85));
    EXPECT_TRUE(IsObjectType85(85));
    EXPECT_FALSE(IsObjectType85(79));
}

TEST(FloorQueries, RangesIncludeBothEnds) {
    GameSnapshot& snapshot = TheGameSnapshot();
    for (const std::uint16_t floor : {2, 3, 4, 5}) {
        snapshot.currentFloor = floor;
        // Both fields get the same value, so the two families of range questions can share one
        // expectation whichever field they read.
        snapshot.floorIndex = floor;
        EXPECT_EQ(IsFloorInRange(3, 3), floor == 3) << floor;
        // A range that starts above its end holds no floor; the ends are not swapped.
        EXPECT_FALSE(IsFloorInRange(5, 3)) << floor;
        EXPECT_EQ(IsFloorInRange(3, 4), floor == 3 || floor == 4) << floor;
        EXPECT_EQ(IsFloorEqual(4), floor == 4) << floor;
        EXPECT_EQ(IsFloorNumberInRange(3, 3), floor == 3) << floor;
        EXPECT_FALSE(IsFloorNumberInRange(5, 3)) << floor;
        EXPECT_EQ(IsFloorNumberEqual(5), floor == 5) << floor;
    }
    // The highest 16-bit floor must still count as inside. An end computed as 0xFFFF + 1 in 16
    // bits would become 0 and lose it.
    snapshot.currentFloor = 0xFFFF;
    EXPECT_TRUE(IsFloorInRange(1, 0xFFFF));
}

TEST(FloorQueries, SquaresAroundTheHero) {
    GameSnapshot& snapshot = TheGameSnapshot();
    snapshot.hero.x = 10;
    snapshot.hero.y = 7;
    struct Case {
        int x, y, d;
        bool near;
    };
    // The distance is taken for each axis on its own, so a diagonal step counts as 1. From (10,
    // 7), the square (11, 8) is near at distance 1, but (12, 8) is not, being 2 away in x.
    // Distance 0 leaves only the hero's own square.
    const Case cases[] = {
        {10, 7, 0, true}, {11, 7, 0, false}, {10, 6, 0, false}, {11, 8, 1, true},
        {9, 6, 1, true},  {12, 8, 1, false}, {10, 9, 1, false}, {0, 0, 10, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsNearHero(c.x, c.y, c.d), c.near) << c.x << "," << c.y << " d " << c.d;
    // Negative coordinates need signed differences: -1 is one step from 0, not a huge unsigned
    // distance.
    EXPECT_TRUE(IsWithinSquare(0, 0, -1, -1, 1));
    EXPECT_FALSE(IsWithinSquare(0, 0, -2, 0, 1));
}

TEST(FloorQueries, HeroSquareAtTheStartOfAnEndlessFloor) {
    GameSnapshot& snapshot = TheGameSnapshot();
    snapshot.hero.x = 10;
    snapshot.hero.y = 7;
    // The questions take a view of a record, so a local buffer with a position is enough and no
    // game has to be attached.
    ObjRecordBuffer buffer{};
    ObjView record(buffer);
    struct Case {
        std::uint8_t type;
        std::uint16_t turns;
        std::uint8_t x, y;
        bool on, beside;
    };
    // Both answers need type 23 and turn 0: the last two cases keep the hero's square, change one
    // of these each, and get false twice. Turn 1 is already too late here, while IsFloorStart
    // still holds then. The hero's own square counts as beside him, as does the diagonal (11, 6),
    // but (12, 7) is two steps away.
    const Case cases[] = {
        {23, 0, 10, 7, true, true},   {23, 0, 11, 6, false, true}, {23, 0, 12, 7, false, false},
        {23, 1, 10, 7, false, false}, {22, 0, 10, 7, false, false},
    };
    for (const Case& c : cases) {
        snapshot.dungeonType = c.type;
        snapshot.floorTurns = c.turns;
        record.Set(ObjRecord::kX, c.x);
        record.Set(ObjRecord::kY, c.y);
        EXPECT_EQ(IsOnHeroSquareAtFloorStart(record), c.on) << int{c.type} << " " << c.turns << " " << int{c.x};
        EXPECT_EQ(IsBesideHeroAtFloorStart(record), c.beside) << int{c.type} << " " << c.turns << " " << int{c.x};
    }
}

using FloorQueriesInGame = sim::AttachedGameTest;

// The endless dungeon's deepest floor by data and by records agree, whatever
// its block holds.
TEST_F(FloorQueriesInGame, FloorIndexInStepAndFloorNumberOfTheEndlessDungeon) {
    GameSnapshot& snapshot = TheGameSnapshot();
    snapshot.dungeonType = 23;
    snapshot.currentFloor = 12;
    snapshot.floorIndex = 12;
    EXPECT_TRUE(IsFloorIndexInStep());
    snapshot.floorIndex = 13;
    EXPECT_FALSE(IsFloorIndexInStep());
    snapshot.dungeonType = 0;
    // Type 0 has no numbered floor for index 13, and the answer is 0 rather than the index itself.
    EXPECT_EQ(FloorNumberOfIndex(), 0);
}

// Type 2 counts its floors by its records (5 and 7 - 2); type 3 does not
// (20 floors, 26 records): there the index runs ahead of the floor.
TEST_F(FloorQueriesInGame, FloorIndexInStepAndFloorNumberOfIndexByTheDungeonsRecords) {
    GameSnapshot& snapshot = TheGameSnapshot();
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        std::uint16_t index;
        bool inStep;
        std::uint16_t floorNumber;
    };
    // In type 3, index 6 has one unnumbered record before it and so means floor 5; by index 24 the
    // gap has grown to 4, which gives floor 20. Being in step does not need equal numbers there:
    // floor 9 with index 5 passes, while type 2 already fails at floor 3 with index 4. The floor
    // number follows the index and not the current floor, so that same row gives 4.
    const Case cases[] = {
        {2, 3, 3, true, 3},
        {2, 3, 4, false, 4},
        {3, 4, 4, true, 4},
        {3, 5, 6, true, 5},   // past the unnumbered record 5
        {3, 9, 5, true, 4},   // record 5 is unnumbered: the lower neighbour wins
        {3, 20, 24, true, 20},
    };
    for (const Case& c : cases) {
        snapshot.dungeonType = c.type;
        snapshot.currentFloor = c.floor;
        snapshot.floorIndex = c.index;
        EXPECT_EQ(IsFloorIndexInStep(), c.inStep) << int{c.type} << " " << c.floor << " " << c.index;
        EXPECT_EQ(FloorNumberOfIndex(), c.floorNumber) << int{c.type} << " " << c.index;
    }
}

TEST_F(FloorQueriesInGame, DungeonStateWord440IsReadFromTheGame) {
    // No tick runs between the writes and the questions, so the answer has to come from the game's
    // memory at the time of the call and not from the snapshot.
    const GameAddress word = game.Record(ObjTable::kDungeonStateRecord) + DungeonStateRecord::kWord440.Offset();
    Mem().SetU16(word, 1);
    EXPECT_TRUE(IsDungeonStateWord440One());
    // The whole 16-bit word has to be 1. The low byte of 0x0101 is 1 as well, so a read of one
    // byte would give the wrong answer.
    Mem().SetU16(word, 0x0101);
    EXPECT_FALSE(IsDungeonStateWord440One());
    // Puts the word back to 1 first, so that the false after closing comes from the failed read
    // and not from the value.
    Mem().SetU16(word, 1);
    CloseHandle();
    EXPECT_FALSE(IsDungeonStateWord440One());
}

}  // namespace
