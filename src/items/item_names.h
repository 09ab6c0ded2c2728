#pragma once

// Item names as the running hack shows them: a custom item of the hack takes
// the place of the game's kind.

#include <cstdint>
#include <string>
#include <string_view>

namespace items {

// While a hack runs in the snapshot's dungeon type, the first non-empty name
// of its custom items of that kind (in registration order, whatever their
// floors); else the game's name of the kind; empty for a kind without one.
std::string ItemNameWithCustomOf(std::uint16_t kind);
// That name with the suffix of the number, pot size and flags
// (game::ItemNumberSuffix); empty when the name is.
std::string ItemFullNameOf(std::uint16_t kind, int value, int size, std::uint8_t flags);
// The first kind 1-639 whose ItemNameWithCustomOf is `name`, byte for byte;
// 0 when none does or the name is empty.
std::uint16_t FindItemKindByName(std::string_view name);

}  // namespace items
