#include "game/records/live_item_definition.h"

#include "game/records/item_tables.h"

namespace game {

std::optional<ItemDefinition> LiveItemDefinition(std::uint16_t kind) {
    if (!ItemKindTableCheck().ok) return std::nullopt;
    ItemDefinition definition(kind, DataSource::kGame);
    if (definition.IsEmpty()) return std::nullopt;
    return definition;
}

std::string ItemKindRefusalMessage() { return ItemKindTableCheck().message; }

}  // namespace game
