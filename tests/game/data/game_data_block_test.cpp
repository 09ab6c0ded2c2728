#include "game/data/game_data_block.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "app/memory/attached_game_fixture.h"
#include "game/data/dungeon_block_table.h"

using namespace game;

namespace {

class GameDataBlock : public AttachedGameFixture {
protected:
    // Spoils the game's master block and makes `type` the current dungeon,
    // its block placed (spoilt too) when the type has one.
    void Prepare(std::uint8_t type) {
        game_.Mem().Fill(Block(), sim::kMasterBlockSize, 0xEE);
        TheGameSnapshot().dungeonType = type;
        if (const DungeonBlockEntry* entry = FindDungeonBlockEntry(type)) {
            game_.PlaceDungeonBlock(type);
            game_.Mem().Fill(sim::kDefaultDungeonBlock, entry->size, 0xEE);
            TheGameSnapshot().dungeonSections[0] = sim::kDefaultDungeonBlock;
        }
        game_.ClearWriteLog();
    }
    bool MasterBlockIsPristine() {
        return game_.Mem().Bytes(Block(), sim::kMasterBlockSize) == Pristine(0, sim::kMasterBlockSize);
    }
};

TEST_F(GameDataBlock, SizesAndPristineBlocks) {
    EXPECT_EQ(GameDataBlockSize(), 949696);
    const std::uint8_t* base = sim::SyntheticResource().data();
    for (const DungeonBlockEntry& entry : kDungeonBlockTable) {
        EXPECT_EQ(DungeonTableOf(entry.type), base + entry.offset) << int{entry.type};
        EXPECT_EQ(DungeonBlockSize(entry.type), static_cast<int>(entry.size)) << int{entry.type};
        EXPECT_EQ(DungeonTableOf(entry.type)[0], entry.type);  // synthetic blocks start {type, 0xDB}
    }
    for (const int type : {0, 1, 6, 21, 35, 255}) {
        EXPECT_EQ(DungeonTableOf(static_cast<std::uint8_t>(type)), nullptr) << type;
        EXPECT_EQ(DungeonBlockSize(static_cast<std::uint8_t>(type)), 0) << type;
    }
    // The last block ends exactly at the end of the resource.
    EXPECT_EQ(DungeonTableOf(34) + DungeonBlockSize(34), base + GameDataResource::kSize);

    SetGameDataResource(nullptr);
    EXPECT_EQ(DungeonTableOf(2), nullptr);
    EXPECT_EQ(DungeonBlockSize(2), 2672);
}

TEST_F(GameDataBlock, RestoreMasterBlockOutsideADungeon) {
    for (const std::uint8_t type : {0, 1}) {
        Prepare(type);
        // A mapped dungeon block that must stay untouched.
        game_.PlaceDungeonBlock(2);
        TheGameSnapshot().dungeonSections[0] = sim::kDefaultDungeonBlock;
        EXPECT_EQ(RestoreMasterBlock(), 1) << int{type};
        const auto writes = Writes();
        ASSERT_EQ(writes.size(), 1u) << int{type};
        EXPECT_EQ(writes[0].first, Block());
        EXPECT_EQ(writes[0].second.size(), 949696u);
        EXPECT_TRUE(MasterBlockIsPristine()) << int{type};
    }
}

TEST_F(GameDataBlock, RestoreMasterBlockThenTheDungeonBlock) {
    for (const std::uint8_t type : {2, 17, 34}) {
        Prepare(type);
        EXPECT_EQ(RestoreMasterBlock(), 0) << int{type};
        const DungeonBlockEntry* entry = FindDungeonBlockEntry(type);
        const auto writes = Writes();
        ASSERT_EQ(writes.size(), 2u) << int{type};
        EXPECT_EQ(writes[0].first, Block());
        EXPECT_EQ(writes[0].second.size(), 949696u);
        EXPECT_EQ(writes[1], (Write{sim::kDefaultDungeonBlock, Pristine(entry->offset, entry->size)})) << int{type};
        EXPECT_TRUE(MasterBlockIsPristine()) << int{type};
    }
}

TEST_F(GameDataBlock, RestoreMasterBlockNeedsAttachmentAndTheBlockAddress) {
    Prepare(5);
    TheGameProcessState().objTableAddress = 0;
    EXPECT_EQ(RestoreMasterBlock(), 1);
    EXPECT_TRUE(game_.WriteLog().empty());

    // Attached, block address not known yet: only the dungeon block.
    TheGameProcessState().objTableAddress = game_.ObjTable();
    TheGameProcessState().dataBlockAddress = 0;
    EXPECT_EQ(RestoreMasterBlock(), 0);
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(Writes()[0].first, sim::kDefaultDungeonBlock);

    // No resource: nothing to write from.
    game_.ClearWriteLog();
    TheGameProcessState().dataBlockAddress = Block();
    SetGameDataResource(nullptr);
    RestoreMasterBlock();
    EXPECT_TRUE(game_.WriteLog().empty());
}

TEST_F(GameDataBlock, RestoreDungeonBlockOfEveryType) {
    for (const DungeonBlockEntry& entry : kDungeonBlockTable) {
        Prepare(entry.type);
        EXPECT_EQ(RestoreDungeonBlock(), 0);
        EXPECT_EQ(Writes(), (std::vector<Write>{{sim::kDefaultDungeonBlock, Pristine(entry.offset, entry.size)}}))
            << int{entry.type};
        EXPECT_EQ(game_.Mem().Bytes(sim::kDefaultDungeonBlock, entry.size), Pristine(entry.offset, entry.size));
    }
}

TEST_F(GameDataBlock, RestoreDungeonBlockWritesNothingWithoutATarget) {
    Prepare(5);
    TheGameSnapshot().dungeonType = 6;  // no pristine block
    EXPECT_EQ(RestoreDungeonBlock(), 0);
    EXPECT_EQ(RestoreMasterBlock(), 0);
    EXPECT_EQ(Writes().size(), 1u);  // the master block only

    game_.ClearWriteLog();
    TheGameSnapshot().dungeonType = 5;
    TheGameSnapshot().dungeonSections[0] = 0;
    EXPECT_EQ(RestoreDungeonBlock(), 0);
    TheGameSnapshot().dungeonSections[0] = sim::kDefaultDungeonBlock;
    Detach();
    EXPECT_EQ(RestoreDungeonBlock(), 0);
    EXPECT_TRUE(game_.WriteLog().empty());
}

}  // namespace
