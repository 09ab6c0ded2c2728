/*
 * Checks the companions' per-level tables through plain function pointers, so that one loop can
 * run the same expectations over several tables. Levels 1 to 99 are valid. The maximum HP tables
 * grow in a straight line, while the slow ones climb unevenly to 99 and stay there.
 */
#include "game/records/companion_levels.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

using Lookup = std::uint16_t (*)(int);

TEST(CompanionLevels, MaxHpRisesByFiveFromEachCompanionsBase) {
    struct Case {
        Lookup table;
        std::uint16_t level1, level50, level99;
    };
    // Level 50 is the base plus 49 x 5 and level 99 the base plus 98 x 5, so a base of 25 gives
    // 270 and 515.
    const Case cases[] = {
        {MimicryMaxHpMinamo, 25, 270, 515},
        {MimicryMaxHpZinpachi, 45, 290, 535},
        {MimicryMaxHpHeizi, 35, 280, 525},
        {MimicryMaxHpKihachi, 30, 275, 520},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.table(1), c.level1);
        EXPECT_EQ(c.table(50), c.level50);
        EXPECT_EQ(c.table(99), c.level99);
    }
}

TEST(CompanionLevels, SlowTablesStopAtNinetyNineAtTheirFirstTopLevel) {
    struct Case {
        Lookup table;
        std::uint16_t base;
        int firstTop;
    };
    const Case cases[] = {
        {CompanionLevelValue8, 8, 74},
        {CompanionLevelValue12, 12, 71},
        {CompanionLevelValue10, 10, 72},
        {CompanionLevelValue6, 6, 75},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.table(1), c.base);
        // A value still below 99 one level earlier pins firstTop as the start of the plateau. Base
        // 12 gets there at level 71, base 6 at level 75.
        EXPECT_LT(c.table(c.firstTop - 1), 99) << c.base;
        for (int level = c.firstTop; level <= 99; ++level) EXPECT_EQ(c.table(level), 99) << c.base << " " << level;
    }
    // The steps here are 1, 2, 1, 1, 1, 2, 1, so no constant whole step could stand in for the
    // table.
    const std::uint16_t first8[] = {8, 9, 11, 12, 13, 14, 16, 17};
    for (int level = 1; level <= 8; ++level) EXPECT_EQ(CompanionLevelValue8(level), first8[level - 1]) << level;
}

TEST(CompanionLevels, LevelsOutsideTheTableAnswerZero) {
    for (const Lookup table : {Lookup{MimicryMaxHpMinamo}, Lookup{MimicryMaxHpZinpachi}, Lookup{MimicryMaxHpHeizi},
                               Lookup{MimicryMaxHpKihachi}, Lookup{CompanionLevelValue8},
                               Lookup{CompanionLevelValue12}, Lookup{CompanionLevelValue10},
                               Lookup{CompanionLevelValue6}})
        for (const int level : {0, -1, 100, 1 << 30}) EXPECT_EQ(table(level), 0) << level;
}

}  // namespace
