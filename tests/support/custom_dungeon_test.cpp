/*
 * Checks that a block with 30 monster rows shows in the pristine data, the snapshot and the game's
 * memory, and that the row count differs again once the object is gone.
 */
#include "support/custom_dungeon.h"

#include <gtest/gtest.h>

#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_data.h"
#include "support/attached_game.h"
#include "support/synthetic_resource.h"

namespace {

using CustomDungeonTest = sim::AttachedGameTest;

TEST_F(CustomDungeonTest, OwnPristineBlockWhileItLivesAndInTheGame) {
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(2);
    spec.monsters.resize(30, {1, 5, 10, 42, 1});
    {
        sim::CustomDungeon dungeon(game, spec);
        dungeon.Enter(4);
        EXPECT_EQ(game::DungeonDataOf(2).monsterRowCount, 30);
        const game::GameSnapshot& snapshot = game::TheGameSnapshot();
        EXPECT_EQ(snapshot.floorIndex, 4);
        const auto section11 = snapshot.dungeonSections[11];
        EXPECT_EQ(section11.Value(), sim::kDefaultDungeonBlock.Value() + dungeon.Layout().sections[11]);
        // Row 29 is the last of 30, six bytes each; its weight 10 is stored low byte first, as 10,
        // 0.
        EXPECT_EQ(Mem().Bytes(section11.Value() + 6 * 29, 6), (std::vector<std::uint8_t>{1, 5, 10, 0, 42, 1}));
    }
    EXPECT_NE(game::DungeonDataOf(2).monsterRowCount, 30);
}

}  // namespace
