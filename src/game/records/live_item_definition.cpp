#include "game/records/live_item_definition.h"

#include "game/memory/obj_table_view.h"
#include "game/records/item_tables.h"

namespace game {

std::optional<ItemDefinition> LiveItemDefinition(std::uint16_t kind) {
    if (!ItemKindTableCheck().ok) return std::nullopt;
    // A pass changes many kinds: its reads of the entries share one read.
    HoldDataBlockRange(ItemDataTable::kStart, ItemDataTable::kReach);
    ItemDefinition definition(kind, DataSource::kGame, DefinitionTexts::kSkip);
    if (definition.IsEmpty()) return std::nullopt;
    return definition;
}

std::string ItemKindRefusalMessage() { return ItemKindTableCheck().message; }

}  // namespace game
