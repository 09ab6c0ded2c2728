/*
 * Copies pristine blocks from the data resource over the live ones in the game. RestoreMasterBlock
 * writes the master block and then passes on to RestoreDungeonBlock, which takes both the dungeon
 * type and the target address from the current snapshot. The two lookups return null or 0 for a
 * type without a block, and the dungeon write depends on that.
 */
#include "game/data/game_data_block.h"

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_block_table.h"
#include "game/data/game_data_resource.h"

namespace game {

namespace {

// The range test in RestoreMasterBlock holds only while the table is ordered by type, lowest
// first.
constexpr std::uint8_t kFirstDungeonTypeWithBlock = kDungeonBlockTable.front().type;
constexpr std::uint8_t kLastDungeonTypeWithBlock = kDungeonBlockTable.back().type;

}  // namespace

int GameDataBlockSize() { return static_cast<int>(GameDataResource::kMasterBlockSize); }

const std::uint8_t* DungeonTableOf(std::uint8_t dungeonType) {
    const GameDataResource* resource = TheGameDataResource();
    if (resource == nullptr || FindDungeonBlockEntry(dungeonType) == nullptr) return nullptr;
    return resource->DungeonBlock(dungeonType).data();
}

int DungeonBlockSize(std::uint8_t dungeonType) {
    const DungeonBlockEntry* entry = FindDungeonBlockEntry(dungeonType);
    return entry == nullptr ? 0 : static_cast<int>(entry->size);
}

int RestoreMasterBlock() {
    const GameProcessState& state = TheGameProcessState();
    if (state.objTableAddress.IsZero()) return 1;
    const GameDataResource* resource = TheGameDataResource();
    // A missing resource, block address or process skips this write alone; the dungeon step below
    // makes its own checks.
    if (resource != nullptr && !state.dataBlockAddress.IsZero() && state.process) {
        const auto block = resource->MasterBlock();
        WriteGameMemory(state.dataBlockAddress, block.data(), static_cast<std::uint32_t>(block.size()));
    }
    const std::uint8_t type = TheGameSnapshot().dungeonType;
    if (type < kFirstDungeonTypeWithBlock || type > kLastDungeonTypeWithBlock) return 1;
    RestoreDungeonBlock();
    return 0;
}

int RestoreDungeonBlock() {
    // Section 0 starts the block, so its address is where the whole block is written.
    const GameAddress blockAddress = TheGameSnapshot().dungeonSections[0];
    if (blockAddress.IsZero() || !TheGameProcessState().process) return 0;
    const std::uint8_t type = TheGameSnapshot().dungeonType;
    const std::uint8_t* pristine = DungeonTableOf(type);
    const int size = DungeonBlockSize(type);
    if (pristine != nullptr && size > 0) WriteGameMemory(blockAddress, pristine, static_cast<std::uint32_t>(size));
    return 0;
}

}  // namespace game
