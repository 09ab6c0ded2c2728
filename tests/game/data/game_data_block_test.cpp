/*
 * Checks that damaged game data blocks are written back from the pristine resource, using a
 * simulated process that logs its writes. Each restore test starts with Prepare, which spoils the
 * blocks, sets the dungeon type in the snapshot and clears the log, so what Writes() holds
 * afterwards came from the restore calls. The tests then take away one input at a time (process
 * address, block address, resource, dungeon type, section address or handle) and compare the log
 * with the resource bytes.
 */
#include "game/data/game_data_block.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "game/attach/game_process_state.h"
#include "game/snapshot/game_snapshot.h"
#include "game/data/game_data_resource.h"
#include "support/attached_game.h"
#include "support/synthetic_resource.h"
#include "game/data/dungeon_block_table.h"

using namespace game;

namespace {

class GameDataBlock : public sim::AttachedGameTest {
protected:
    // Spoils the game's master block and makes `type` the current dungeon,
    // its block placed (spoilt too) when the type has one.
    void Prepare(std::uint8_t type) {
        Mem().Fill(Block(), sim::kMasterBlockSize, 0xEE);
        TheGameSnapshot().dungeonType = type;
        // A type without a table entry leaves dungeonSections[0] as it was, so a test that needs a
        // mapped block for such a type must place one itself.
        if (const DungeonBlockEntry* entry = FindDungeonBlockEntry(type)) {
            game.PlaceDungeonBlock(type);
            Mem().Fill(sim::kDefaultDungeonBlock, entry->size, 0xEE);
            TheGameSnapshot().dungeonSections[0] = sim::kDefaultDungeonBlock;
        }
        // Cleared last, so that nothing the setup did counts as a write of the code under test.
        game.ClearWriteLog();
    }
    bool MasterBlockIsPristine() {
        return Mem().Bytes(Block(), sim::kMasterBlockSize) == Pristine(0, sim::kMasterBlockSize);
    }
};

TEST_F(GameDataBlock, SizesAndPristineBlocks) {
    EXPECT_EQ(GameDataBlockSize(), 949696);
    const std::uint8_t* base = sim::SyntheticResource().data();
    for (const DungeonBlockEntry& entry : kDungeonBlockTable) {
        EXPECT_EQ(DungeonTableOf(entry.type), base + entry.offset) << int{entry.type};
        EXPECT_EQ(DungeonBlockSize(entry.type), static_cast<int>(entry.size)) << int{entry.type};
        // The synthetic blocks end in filler of their own type.
        EXPECT_EQ(DungeonTableOf(entry.type)[entry.size - 1], sim::SyntheticDungeonByte(entry.type, entry.size - 1));
    }
    // Types just outside the range and gaps inside it, such as 6 and 21, give a null pointer and
    // size 0.
    for (const int type : {0, 1, 6, 21, 35, 255}) {
        EXPECT_EQ(DungeonTableOf(static_cast<std::uint8_t>(type)), nullptr) << type;
        EXPECT_EQ(DungeonBlockSize(static_cast<std::uint8_t>(type)), 0) << type;
    }
    // The last block ends exactly at the end of the resource.
    EXPECT_EQ(DungeonTableOf(34) + DungeonBlockSize(34), base + GameDataResource::kSize);

    // The size comes from the block table and not from the resource, so type 2 still reports 2672
    // bytes while its pointer is null.
    SetGameDataResource(nullptr);
    EXPECT_EQ(DungeonTableOf(2), nullptr);
    EXPECT_EQ(DungeonBlockSize(2), 2672);
}

TEST_F(GameDataBlock, RestoreMasterBlockOutsideADungeon) {
    for (const std::uint8_t type : {0, 1}) {
        Prepare(type);
        // A mapped dungeon block that must stay untouched.
        game.PlaceDungeonBlock(2);
        // Types 0 and 1 have no entry, so Prepare set no section address. With a valid one here,
        // only the type can keep the dungeon block from being written.
        TheGameSnapshot().dungeonSections[0] = sim::kDefaultDungeonBlock;
        // A result of 1 does not mean that nothing was written: the whole master block was. The
        // unattached case further down returns 1 as well, with an empty log.
        EXPECT_EQ(RestoreMasterBlock(), 1) << int{type};
        const auto writes = Writes();
        ASSERT_EQ(writes.size(), 1u) << int{type};
        EXPECT_EQ(writes[0].first, Block().Value());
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
        // The order matters: the master block is logged first and the dungeon block second. An
        // assertion, because writes[1] is indexed below.
        ASSERT_EQ(writes.size(), 2u) << int{type};
        EXPECT_EQ(writes[0].first, Block().Value());
        EXPECT_EQ(writes[0].second.size(), 949696u);
        EXPECT_EQ(writes[1], (Write{sim::kDefaultDungeonBlock.Value(), Pristine(entry->offset, entry->size)})) << int{type};
        EXPECT_TRUE(MasterBlockIsPristine()) << int{type};
    }
}

TEST_F(GameDataBlock, RestoreMasterBlockNeedsAttachmentAndTheBlockAddress) {
    Prepare(5);
    // A zero object table address counts as not attached, even though the block addresses are
    // still set.
    TheGameProcessState().objTableAddress = GameAddress{};
    EXPECT_EQ(RestoreMasterBlock(), 1);
    EXPECT_TRUE(game.WriteLog().empty());

    // Attached, block address not known yet: only the dungeon block.
    TheGameProcessState().objTableAddress = game.ObjTable();
    // An unknown block address skips only the master write. The result is still 0, so 0 does not
    // prove that the master block was restored.
    TheGameProcessState().dataBlockAddress = GameAddress{};
    EXPECT_EQ(RestoreMasterBlock(), 0);
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(Writes()[0].first, sim::kDefaultDungeonBlock.Value());

    // No resource: nothing to write from.
    game.ClearWriteLog();
    TheGameProcessState().dataBlockAddress = Block();
    SetGameDataResource(nullptr);
    RestoreMasterBlock();
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(GameDataBlock, RestoreDungeonBlockOfEveryType) {
    for (const DungeonBlockEntry& entry : kDungeonBlockTable) {
        Prepare(entry.type);
        EXPECT_EQ(RestoreDungeonBlock(), 0);
        EXPECT_EQ(Writes(), (std::vector<Write>{{sim::kDefaultDungeonBlock.Value(), Pristine(entry.offset, entry.size)}}))
            << int{entry.type};
        EXPECT_EQ(Mem().Bytes(sim::kDefaultDungeonBlock, entry.size), Pristine(entry.offset, entry.size));
    }
}

TEST_F(GameDataBlock, RestoreDungeonBlockWritesNothingWithoutATarget) {
    Prepare(5);
    // Changed after Prepare(5), so the section address still points to a mapped block and only the
    // missing entry stops the write. Unlike types 0 and 1, type 6 makes RestoreMasterBlock return
    // 0.
    TheGameSnapshot().dungeonType = 6;  // no pristine block
    EXPECT_EQ(RestoreDungeonBlock(), 0);
    EXPECT_EQ(RestoreMasterBlock(), 0);
    EXPECT_EQ(Writes().size(), 1u);  // the master block only

    game.ClearWriteLog();
    TheGameSnapshot().dungeonType = 5;
    TheGameSnapshot().dungeonSections[0] = GameAddress{};
    EXPECT_EQ(RestoreDungeonBlock(), 0);
    // The address is put back before the handle is closed, so that the closed handle alone
    // explains the empty log.
    TheGameSnapshot().dungeonSections[0] = sim::kDefaultDungeonBlock;
    CloseHandle();
    EXPECT_EQ(RestoreDungeonBlock(), 0);
    EXPECT_TRUE(game.WriteLog().empty());
}

}  // namespace
