#pragma once

// Questions and changes over the hero's inventory, through the snapshot's
// inventory mirror. Only addresses that are records of the object table are
// followed; kinds are read from the game.

#include <cstdint>
#include <vector>

#include "app/memory/game_address.h"

namespace game {

// Whether a pot's contents are listed with it.
enum class PotContents : std::uint8_t { kLeaveOut, kInclude };

// The inventory's items of `kind` (every kind for 0), row by row; with
// contents, a pot's contents (in their order) come before the pot.
std::vector<GameAddress> ListInventoryItems(std::uint16_t kind, PotContents contents);

// Writes `newKind` as the kind of every item of `oldKind` in the inventory
// and in its pots; nothing else of the records changes.
void ReplaceInventoryItemKind(std::uint16_t oldKind, std::uint16_t newKind);

}  // namespace game
