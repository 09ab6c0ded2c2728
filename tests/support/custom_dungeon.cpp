/*
 * Builds a dungeon block from a spec and makes it visible in two places: a private copy of the
 * synthetic resource, installed as the program's data resource, and the simulated game's memory.
 * The constructor builds and installs, Enter moves the game to a floor and fills the snapshot to
 * match, and the destructor puts the shared synthetic resource back. The installed resource is
 * program-wide state, so of two objects alive at once the later one's resource is in force.
 */
#include "support/custom_dungeon.h"

#include <algorithm>
#include <stdexcept>

#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_block_table.h"
#include "game/data/dungeon_data.h"
#include "support/program_records.h"
#include "support/synthetic_resource.h"

namespace sim {

namespace {

const game::DungeonBlockEntry& BlockEntryOf(std::uint8_t type) {
    const game::DungeonBlockEntry* entry = game::FindDungeonBlockEntry(type);
    if (entry == nullptr) throw std::invalid_argument("CustomDungeon: a type without a block");
    return *entry;
}

}  // namespace

CustomDungeon::CustomDungeon(Game& game, DungeonBlockSpec spec, std::span<const DungeonBlockSpec> pristineOnly)
    : game_(game), type_(spec.type) {
    resourceBytes_ = SyntheticResource();
    // These go in before the main block, so if one of them has the main block's type, the main
    // block's bytes win.
    for (DungeonBlockSpec other : pristineOnly) {
        const game::DungeonBlockEntry& otherEntry = BlockEntryOf(other.type);
        other.size = otherEntry.size;
        const std::vector<std::uint8_t> otherBlock = BuildDungeonBlock(other, nullptr);
        std::copy(otherBlock.begin(), otherBlock.end(), resourceBytes_.begin() + otherEntry.offset);
    }
    const game::DungeonBlockEntry& entry = BlockEntryOf(type_);
    spec.size = entry.size;
    block_ = BuildDungeonBlock(spec, &layout_);
    std::copy(block_.begin(), block_.end(), resourceBytes_.begin() + entry.offset);
    game::GameDataResource::LoadResult loaded = game::GameDataResource::View(resourceBytes_);
    if (!loaded.Ok()) throw std::runtime_error("CustomDungeon: the resource copy does not load");
    resource_ = std::move(loaded.resource);
    game::SetGameDataResource(&*resource_);
    game_.PlaceDungeonBytes(type_, block_);
}

CustomDungeon::~CustomDungeon() { game::SetGameDataResource(&SyntheticDataResource()); }

void CustomDungeon::Enter(std::uint16_t floor) {
    game_.EnterDungeon(type_, floor);
    // Over the synthetic block EnterDungeon placed.
    game_.PlaceDungeonBytes(type_, block_);
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    snapshot.dungeonType = type_;
    snapshot.floorIndex = floor;
    snapshot.currentFloor = floor;
    // The reader gets the block's address along with the header, so the snapshot holds game
    // addresses rather than offsets from the block's start.
    game::ReadDungeonSectionTable(snapshot.dungeonSections,
                                  std::span<const std::uint8_t>(block_).first(game::kDungeonHeaderSize),
                                  kDefaultDungeonBlock);
}

}  // namespace sim
