#include "game/records/live_item_definition.h"

#include <array>

#include "game/memory/obj_table_view.h"
#include "game/records/item_tables.h"
#include "game/util/program_wide.h"

namespace game {

namespace {

// The definitions read while the view's data serial stays the same, one slot
// per kind: a pass changes many items to the same kinds. Outside a view, the
// last one read.
struct LiveDefinitions {
    static constexpr std::size_t kSlots = kItemKindCount;
    std::uint64_t serial = 0;
    std::array<std::uint16_t, kSlots> kinds{};  // 0: empty
    std::array<ItemDefinition, kSlots> definitions;
    ItemDefinition last;
};

}  // namespace

const ItemDefinition* LiveItemDefinition(std::uint16_t kind) {
    if (!ItemKindTableCheck().ok) return nullptr;
    const std::optional<std::uint64_t> serial = HeldDataSerial();
    LiveDefinitions& known = ProgramWide<LiveDefinitions>();
    const std::size_t slot = kind % LiveDefinitions::kSlots;
    if (serial) {
        if (known.serial != *serial) {
            known.serial = *serial;
            known.kinds.fill(0);
        }
        if (kind != 0 && known.kinds[slot] == kind) return &known.definitions[slot];
    }
    // A pass changes many kinds: its reads of the entries share one read.
    HoldDataBlockRange(ItemDataTable::kStart, ItemDataTable::kReach);
    ItemDefinition& definition = serial ? known.definitions[slot] : known.last;
    if (serial) known.kinds[slot] = 0;
    definition = ItemDefinition(kind, DataSource::kGame, DefinitionTexts::kSkip);
    if (definition.IsEmpty()) return nullptr;
    if (serial) known.kinds[slot] = kind;
    return &definition;
}

std::string ItemKindRefusalMessage() { return ItemKindTableCheck().message; }

}  // namespace game
