#pragma once

// What the player sees of an unidentified kind of the five categories (pots,
// staffs, scrolls, grass, bracelets): its appearance name, chosen by the
// appearance index of its identification byte, and the name the player gave
// that appearance (the given-name slots, read from and written to the
// snapshot's copies and the game). An appearance index at or above its
// category's slot count has no given name: it is neither read nor written.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/records/identification.h"

namespace game {

// The name at `index` of the category's appearance list; empty outside the
// list (bracelets and grass 46 names, staffs 35, scrolls 64, pots 25).
std::string AppearanceName(IdCategory category, int index);

// An unidentified kind and its appearance index.
struct Appearance {
    const IdentificationTable* table;
    std::uint8_t index;

    // The index names a given-name slot of the category.
    bool HasNameSlot() const { return index < table->kindCount; }
};
// From the snapshot's copies; none for an identified kind or a kind of no category.
std::optional<Appearance> AppearanceOfKind(std::uint16_t kind);

// The player-given name of the kind's appearance (up to the slot's first
// zero byte); empty for an identified kind, another class or an index
// without a slot.
std::string GetItemGivenName(std::uint16_t kind);
// Stores the name (at most 8 bytes, cut on a character boundary, padded with
// zeros) into the appearance's slot, and the appearance index into the
// kind's named-kind byte, in the copies and the game; only bytes that differ
// are written. An identified kind, another class or an index without a slot
// changes nothing.
void SetItemGivenName(std::uint16_t kind, std::string_view name);

// The player-given name of the appearance when it has one, else its
// appearance name.
std::string AppearanceShownName(const Appearance& appearance);

// A bracelet (81-127) as the player sees it: `itemName` once identified,
// else the appearance's given or appearance name; `itemName` for another kind.
std::string BraceletNameAsSeen(std::uint16_t kind, const std::string& itemName);

}  // namespace game
