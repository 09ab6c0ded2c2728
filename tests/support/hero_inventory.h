#pragma once

// The hero's record and inventory as the simulated game holds them.
//
//   sim::SetHeroField(game, game::CharaRecord::kLevel, 10);
//   sim::EmptyInventory(game);

#include <cstddef>
#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "support/sim_game_builder.h"

namespace sim {

template <typename T>
T HeroField(Game& game, game::ObjField<T> field) {
    return game.Mem().Get(game.Record(game::ObjTable::kHeroRecord) + field);
}
template <typename T>
void SetHeroField(Game& game, game::ObjField<T> field, std::int64_t value) {
    game.Mem().Set(game.Record(game::ObjTable::kHeroRecord) + field, value);
}

inline game::GameAddress HeroInventory(Game& game) { return game.Record(game::ObjTable::kHeroInventoryRecord); }
// Inventory entry `row` holds an address the game might hold.
inline void SetInventoryEntry(Game& game, std::size_t row, std::uint32_t address) {
    game.Mem().Set(HeroInventory(game) + game::HeroInventoryRecord::kItems[row], address);
}
// The address inventory entry `row` holds.
inline game::GameAddress InventoryItemAt(Game& game, std::size_t row) {
    return game::GameAddress(game.Mem().Get(HeroInventory(game) + game::HeroInventoryRecord::kItems[row]));
}
// Every inventory entry empty; with `EquipmentToo::kYes` every equipment slot as well.
enum class EquipmentToo : std::uint8_t { kNo, kYes };
inline void EmptyInventory(Game& game, EquipmentToo equipment = EquipmentToo::kNo) {
    for (std::size_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) SetInventoryEntry(game, row, 0);
    if (equipment == EquipmentToo::kNo) return;
    for (std::size_t slot = 0; slot < game::HeroInventoryRecord::kEquipment.kCount; ++slot) {
        game.Mem().Set(HeroInventory(game) + game::HeroInventoryRecord::kEquipment[slot], std::uint32_t{0});
    }
}

}  // namespace sim
