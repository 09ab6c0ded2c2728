/*
 * Resolves item names in both directions. The full name and the reverse search both go through
 * ItemNameWithCustomOf, so they follow the running hack's custom items.
 */
#include "items/item_names.h"

#include "game/records/item_tables.h"
#include "game/records/item_texts.h"
#include "hack/hack_context.h"
#include "hack/hack_in_dungeon.h"
#include "hack/veyra_hack.h"
#include "items/original_item.h"

namespace items {

std::string ItemNameWithCustomOf(std::uint16_t kind) {
    if (hack::HackAcceptsDungeon()) {
        for (const hack::OriginalItemEntry& entry : hack::TheHackContext().hack->OriginalItems()) {
            const OriginalItem* item = ItemOf(entry);
            // An entry may yield no item, so the pointer is tested before GetName below.
            if (entry.itemKind != kind || !item) continue;
            std::string name = item->GetName();
            if (!name.empty()) return name;
        }
    }
    return game::ItemNameOfKind(kind);
}

std::string ItemFullNameOf(std::uint16_t kind, int value, int size, std::uint8_t flags) {
    std::string name = ItemNameWithCustomOf(kind);
    if (name.empty()) return name;
    return name + game::ItemNumberSuffix(kind, value, size, flags);
}

std::uint16_t FindItemKindByName(std::string_view name) {
    // Without this, an empty text would match the first kind that has no name.
    if (name.empty()) return 0;
    for (std::uint16_t kind = 1; kind < game::kItemKindCount; ++kind) {
        // Of kinds sharing a name the lowest wins, and a game name hidden by a custom one is not
        // found under that kind.
        if (ItemNameWithCustomOf(kind) == name) return kind;
    }
    return 0;
}

}  // namespace items
