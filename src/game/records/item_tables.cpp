#include "game/records/item_tables.h"

#include "app/util/program_wide.h"

namespace game {

std::uint16_t ItemNameOffsetOfType(std::uint16_t, std::uint16_t) { return 0; }
std::uint16_t ErekiBoxPriceOf(DataSource, std::uint16_t, ErekiBoxPrice) { return 0; }
std::uint16_t ErekiBoxCapacityOf(DataSource, std::uint16_t) { return 0; }
std::uint16_t TechniqueBookPriceOf(DataSource, std::uint16_t) { return 100; }
std::optional<std::uint16_t> CircuitRowOf(std::uint16_t) { return std::nullopt; }
std::string CircuitTextOf(DataSource, std::uint16_t, CircuitText) { return {}; }
std::uint16_t CircuitPriceOf(DataSource, std::uint16_t) { return 100; }
std::optional<std::uint16_t> ItemKindWord482Of(int) { return std::nullopt; }
std::int32_t ItemKindTableValue(int, int) { return 0; }
const ItemKindTableStatus& ItemKindTableCheck() { return ProgramWide<ItemKindTableStatus>(); }

}  // namespace game
