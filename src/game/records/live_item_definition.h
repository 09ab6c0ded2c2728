#pragma once

// The definition a kind change or a new item takes: read from the game's
// current block. Refused (nothing) for a kind without definition and while
// the item kind table's check fails, so that no unchecked text address is
// ever written. Its values only: the texts stay empty.

#include <cstdint>
#include <optional>
#include <string>

#include "game/records/item_definition.h"

namespace game {

// Nothing (null) when refused; else valid until the next call.
const ItemDefinition* LiveItemDefinition(std::uint16_t kind);

// Why kind changes and creation are refused; empty while they are not.
std::string ItemKindRefusalMessage();

}  // namespace game
