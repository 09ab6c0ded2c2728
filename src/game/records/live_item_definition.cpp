#include "game/records/live_item_definition.h"

#include "app/util/program_wide.h"
#include "game/records/item_tables.h"

namespace game {

namespace {

struct DefinitionSource {
    ItemDefinitionSource source = nullptr;
};

std::optional<ItemDefinition> FromGame(std::uint16_t kind) {
    if (!ItemKindTableCheck().ok) return std::nullopt;
    ItemDefinition definition(kind, DataSource::kGame);
    if (definition.IsEmpty()) return std::nullopt;
    return definition;
}

}  // namespace

std::optional<ItemDefinition> LiveItemDefinition(std::uint16_t kind) {
    const ItemDefinitionSource source = ProgramWide<DefinitionSource>().source;
    std::optional<ItemDefinition> found = source != nullptr ? source(kind) : FromGame(kind);
    if (found && found->IsEmpty()) return std::nullopt;
    return found;
}

void SetItemDefinitionSource(ItemDefinitionSource source) { ProgramWide<DefinitionSource>().source = source; }

std::string ItemKindRefusalMessage() {
    if (ProgramWide<DefinitionSource>().source != nullptr) return {};
    return ItemKindTableCheck().message;
}

}  // namespace game
