// ArajinGod's and ArajinGodUnforgivable's rules: the floor timing with its
// rewards and penalties, the hero, the inventory and the floor's objects.

#include <gtest/gtest.h>

#include <cstdint>

#include "aladdin_god_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;

class AladdinGodRulesTest : public AladdinGodTest<> {};

TEST_F(AladdinGodRulesTest, UnforgivableIsTheSameHackUnderItsOwnName) {
    auto& hack = Select<hacks::VeyraHackAladdinGodUnforgivable>();
    EXPECT_NE(dynamic_cast<hacks::VeyraHackAladdinGod*>(&hack), nullptr);
    EXPECT_EQ(hack.GetHackName(), "ArajinGodUnforgivable");
    EXPECT_EQ(hack.pendingGitan, 0);
}

}  // namespace
}  // namespace sim
