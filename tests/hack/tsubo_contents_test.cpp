#include "hack/tsubo_contents.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/records/item_record.h"
#include "hack/hack_context.h"
#include "support/attached_game.h"

namespace {

using TsuboContentsTest = sim::AttachedGameTest;

TEST_F(TsuboContentsTest, MapHoldsEveryPotsContentsUpToItsCountFromOneRead) {
    const auto a = game.Item(310).Kind(5).Address();
    const auto b = game.Item(311).Kind(5).Address();
    game.Item(300).Kind(390).Contents({a, b});
    // A hostile count stops at the ten entries.
    game.Item(301).Kind(391).Contents({b});
    game.Mem().Set(game.Record(301) + game::ItemRecord::kPotCount, 300);
    game.Item(302).Kind(5).Contents({a});  // not a pot
    hack::TheHackContext().potContents[390] = {0x1234};

    hack::RebuildTsuboContentsMap();
    const auto& map = hack::TheHackContext().potContents;
    EXPECT_EQ(map.size(), 26u);
    EXPECT_EQ(map.at(390), (std::vector<std::uint32_t>{a.Value(), b.Value()}));
    EXPECT_EQ(map.at(391), (std::vector<std::uint32_t>{b.Value()}));
    EXPECT_TRUE(hack::IsTsuboContentOf(390, b));
    EXPECT_FALSE(hack::IsTsuboContentOf(392, b));
    EXPECT_FALSE(hack::IsTsuboContentOf(5, a));
}

}  // namespace
