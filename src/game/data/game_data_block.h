#pragma once

// The game's master data block and the current dungeon block, and putting
// their pristine images from the data resource back into the game.

#include <cstdint>

namespace game {

// Where values are read: the program's pristine copy of the game's data, or
// the game's live data.
enum class DataSource : std::uint8_t { kPristine, kGame };

// Bytes of the game's master data block.
int GameDataBlockSize();
// First byte of the pristine block of a dungeon type in the data resource;
// null for a type without one or while no resource is set.
const std::uint8_t* DungeonTableOf(std::uint8_t dungeonType);
// Bytes of that block; 0 for a type without one.
int DungeonBlockSize(std::uint8_t dungeonType);

// Writes the pristine master block over the game's, then the current dungeon
// block for dungeon types 2-34. 0 when the dungeon block was restored too, 1
// otherwise (also when not attached, which writes nothing).
int RestoreMasterBlock();
// Writes the pristine block of the current dungeon type over the game's
// current dungeon block, when its address is known. Always 0.
int RestoreDungeonBlock();

}  // namespace game
