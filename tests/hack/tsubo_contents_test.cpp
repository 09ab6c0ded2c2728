#include "hack/tsubo_contents.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/memory/obj_table_view.h"
#include "game/memory/staged_writes.h"
#include "game/snapshot/snapshot_reader.h"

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

// The driver's copy of the table serves while nothing is written into the
// table; a write in the view's scope, staged or not, makes it read anew.
TEST_F(TsuboContentsTest, TickCopyServesUntilAWriteIntoTheTable) {
    const auto a = game.Item(310).Kind(5).Address();
    const auto b = game.Item(311).Kind(5).Address();
    game.Item(300).Kind(390).Contents({a});
    const auto& map = hack::TheHackContext().potContents;
    for (const bool staged : {false, true}) {
        SCOPED_TRACE(staged);
        game.Item(300).Contents({a});
        const game::ObjTableView view;
        std::optional<game::StagedWrites> staging;
        if (staged) staging.emplace();
        game::ObjTableCopy table;
        ASSERT_TRUE(table.Read());
        // Outside the table: the copy still serves.
        ASSERT_TRUE(game::WriteGameValue(game::GameValueAt<std::uint8_t>(game::kHigiFlags.address), 7));
        EXPECT_TRUE(table.IsCurrent());
        hack::RebuildTsuboContentsMap(table);
        EXPECT_EQ(map.at(390), (std::vector<std::uint32_t>{a.Value()}));

        ASSERT_TRUE(game::WriteGameValue(game.Record(300) + game::ItemRecord::kPotContents[1], b.Value()));
        ASSERT_TRUE(game::WriteGameValue(game.Record(300) + game::ItemRecord::kPotCount, 2));
        EXPECT_FALSE(table.IsCurrent());
        hack::RebuildTsuboContentsMap(table);
        EXPECT_EQ(map.at(390), (std::vector<std::uint32_t>{a.Value(), b.Value()}));
    }
}

// Outside a view a copy is never taken as current.
TEST_F(TsuboContentsTest, CopyOutsideAViewIsNeverCurrent) {
    game::ObjTableCopy table;
    ASSERT_TRUE(table.Read());
    EXPECT_FALSE(table.IsCurrent());
}

}  // namespace
