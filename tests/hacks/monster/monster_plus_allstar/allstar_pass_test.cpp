/*
 * Checks that floor 17 becomes a treasure floor once the found flag is set, that 20 is the last
 * one and 21 none.
 */
#include <gtest/gtest.h>

#include "allstar_pass.h"

namespace {

class AllstarScaffold : public sim::AllstarPass {};

TEST_F(AllstarScaffold, TreasureFloorsNeedTheFoundFlag) {
    OnFloor(17);
    EXPECT_FALSE(Hack().IsTreasureFloor());
    SetFound(true);
    EXPECT_TRUE(Hack().IsTreasureFloor());
    EXPECT_FALSE(Hack().IsLastTreasureFloor());
    OnFloor(20);
    EXPECT_TRUE(Hack().IsLastTreasureFloor());
    OnFloor(21);
    EXPECT_FALSE(Hack().IsTreasureFloor());
}

}  // namespace
