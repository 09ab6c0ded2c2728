/*
 * Tests the cache in front of the running game's dungeon block: it is read again when dungeon
 * type, floor index or floor turns have changed, and otherwise the earlier parse answers. The
 * fixture plants a block with one more monster row than the pristine data, so the rows tell which
 * source was used, and the read counter of the simulated process tells whether the game was
 * touched. When the block cannot be had, the last parse of the same type or the pristine one takes
 * its place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_block_table.h"
#include "game/data/dungeon_data.h"
#include "support/attached_game.h"
#include "support/dungeon_block_builder.h"
#include "support/synthetic_resource.h"

using namespace game;

namespace {

// The game in dungeon 2 with a block of its own: one monster row more than
// the pristine block.
class CurrentDungeon : public sim::AttachedGameTest {
protected:
    CurrentDungeon() {
        sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(2);
        // The 99 and 3 of this row are what a later test looks up as {99, 3}; the pristine block
        // has no such row.
        spec.monsters.push_back({2, 2, 7, 99, 3});
        game.PlaceDungeonBytes(2, sim::BuildDungeonBlock(spec));
        GameSnapshot& s = TheGameSnapshot();
        s.dungeonType = 2;
        s.floorIndex = 1;
        s.floorTurns = 10;
        s.dungeonSections[0] = sim::kDefaultDungeonBlock;
    }
    int Reads() { return game.Proc().readCalls; }

    const std::size_t pristineRows = DungeonDataOf(2).monsterRows.size();
};

TEST_F(CurrentDungeon, ReadsTheGamesBlockOnlyWhenTypeFloorIndexOrTurnsChange) {
    DungeonData data;
    int reads = Reads();
    CurrentDungeonData(data, 2);
    EXPECT_EQ(Reads(), ++reads);
    EXPECT_EQ(data.dungeonType, 2);
    ASSERT_EQ(data.monsterRows.size(), pristineRows + 1);  // the game's block, not the pristine one
    EXPECT_EQ(data.monsterRows.back(), (DungeonPopRow{6 * static_cast<std::uint32_t>(pristineRows), 7, 99, 2, 3, 3}));

    CurrentDungeonData(data, 2);
    EXPECT_EQ(Reads(), reads);

    GameSnapshot& s = TheGameSnapshot();
    struct Change {
        const char* what;
        std::function<void()> apply;
        std::int32_t type;
    };
    // The changes build on each other, each moving one value from where the last left it: turns 10
    // to 11, floor index 1 to 2, type 2 to 3.
    const Change changes[] = {
        {"turns on this floor", [&] { s.floorTurns = 11; }, 2},
        {"floor index", [&] { s.floorIndex = 2; }, 2},
        {"dungeon type", [&] { game.PlaceDungeonBlock(3); s.dungeonType = 3; }, 3},
    };
    for (const Change& change : changes) {
        change.apply();
        // A new object for each change, so that no content of an earlier call can pass for the
        // result.
        DungeonData again;
        CurrentDungeonData(again, change.type);
        EXPECT_EQ(Reads(), ++reads) << change.what;
        CurrentDungeonData(again, change.type);
        EXPECT_EQ(Reads(), reads) << change.what;
        EXPECT_EQ(again.dungeonType, change.type) << change.what;
    }
    DungeonData three;
    CurrentDungeonData(three, 3);
    EXPECT_EQ(three.floorRecordCount, 26);
}

TEST_F(CurrentDungeon, AFailedReadKeepsTheLastParseAndRemembersNothing) {
    DungeonData data;
    CurrentDungeonData(data, 2);
    ASSERT_EQ(data.monsterRows.size(), pristineRows + 1);

    Mem().Unmap(sim::kDefaultDungeonBlock);
    // Without a changed value the cached parse would answer and the unmapped block would go
    // unnoticed.
    TheGameSnapshot().floorTurns = 12;
    int reads = Reads();
    for (int k = 0; k < 2; ++k) {
        DungeonData kept;
        CurrentDungeonData(kept, 2);
        EXPECT_EQ(Reads(), ++reads);  // tried again every time
        EXPECT_EQ(kept.monsterRows, data.monsterRows);
    }
    // Of another type the pristine parse.
    DungeonData other;
    // The last parse is of type 2 and must not stand in for type 4.
    CurrentDungeonData(other, 4);
    EXPECT_EQ(other.floorRecordCount, DungeonDataOf(4).floorRecordCount);
    EXPECT_EQ(other.monsterRows, DungeonDataOf(4).monsterRows);
}

TEST_F(CurrentDungeon, WithoutABlockAddressThePristineParse) {
    TheGameSnapshot().dungeonSections[0] = GameAddress{};
    const int reads = Reads();
    DungeonData data;
    CurrentDungeonData(data, 2);
    EXPECT_EQ(Reads(), reads);
    EXPECT_EQ(data.monsterRows, DungeonDataOf(2).monsterRows);
    // With no address the game source falls back to the pristine rows, where {99, 3} does not
    // occur.
    EXPECT_EQ(MonsterFloorRangesOf(2, DataSource::kGame, {99, 3}), std::vector<FloorRange>{});

    TheGameSnapshot().dungeonSections[0] = sim::kDefaultDungeonBlock;
    EXPECT_EQ(MonsterFloorRangesOf(2, DataSource::kGame, {99, 3}), (std::vector<FloorRange>{{2, 3}}));
    EXPECT_TRUE(MonsterFloorRangesOf(2, DataSource::kPristine, {99, 3}).empty());
}

TEST_F(CurrentDungeon, AHostileBlockInTheGameIsReadWithinItsBytes) {
    std::vector<std::uint8_t> hostile(FindDungeonBlockEntry(2)->size, 0xF0);
    // 255 is the most a byte can hold. The count is passed on as it stands, while the monster rows
    // come out empty.
    hostile[kDungeonFloorCountOffset] = 255;
    game.PlaceDungeonBytes(2, hostile);
    DungeonData data;
    CurrentDungeonData(data, 2);
    EXPECT_EQ(data.dungeonType, 2);
    EXPECT_EQ(data.floorRecordCount, 255);
    EXPECT_TRUE(data.monsterRows.empty());
}

}  // namespace
