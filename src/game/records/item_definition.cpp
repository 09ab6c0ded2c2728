#include "game/records/item_definition.h"

#include "app/util/program_wide.h"

namespace game {

std::optional<DataOffset> ItemDataEntryOf(int) { return std::nullopt; }
bool HasItemDefinition(int) { return false; }
ItemDefinition::ItemDefinition(std::uint16_t, DataSource) {}
void ItemDefinition::Read(std::uint16_t, std::span<const std::uint8_t>) {}
void ItemDefinition::ReadDescription(std::uint16_t) {}
ItemMessageMap ItemMessageMap::Build(std::span<const std::uint8_t>) { return {}; }
const ItemMessage* ItemMessageMap::Find(std::uint16_t) const { return nullptr; }
const ItemMessageMap& ItemMessages() { return ProgramWide<ItemMessageMap>(); }
std::uint16_t ItemRecordWord354Of(std::uint16_t) { return 0; }
std::uint16_t ItemRecordWord356Of(std::uint16_t) { return 0; }
void SetItemDataField(int, int, std::uint16_t) {}
void SetItemDataByte(int, int, std::uint8_t) {}
void SetItemDataText(int, int, std::string_view) {}
void SetItemDataWords22And23(int) {}
void SetKairoTableWord(int, int, std::uint16_t) {}
void SetErekiTableWord(int, int, std::uint16_t) {}

}  // namespace game
