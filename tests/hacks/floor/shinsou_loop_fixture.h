#pragma once

// ShinsouLoop selected as the menu selects it on a deep block of the given
// dungeon type, with the hero's inventory at hand: items listed in slots,
// worn equipment, the slot addresses as the game holds them, and floor
// changes through the real driver.
//
//   Play(15, 19);
//   Carry(0, 160);                    // record 400 in slot 0
//   Wear(game::EquipSlot::kWeapon, 0);
//   ChangeFloor(20);
//   EXPECT_EQ(KindAt(SlotItem(0)), 566);

#include <cstdint>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/fixed_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hacks/floor/shinsou_loop.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class ShinsouLoopTest : public MonsterHackTest {
protected:
    using Loop = hacks::VeyraHackShinsouLoop;
    // Inventory items live in records kFirstCarried on, slot by slot.
    static constexpr std::uint32_t kFirstCarried = 400;

    // The inventory record typed as the game types it, so the pass hands it over.
    Loop& Play(std::uint8_t type, std::uint16_t floor, std::uint16_t turns = 10) {
        Mem().Set(Inventory() + game::ObjRecord::kType, game::ObjType::kInventoryPoint);
        return SelectIn<Loop>(DeepDungeonSpec(type), floor, turns);
    }
    Loop& Hack() { return Selected<Loop>(); }

    game::GameAddress Inventory() { return game.Record(game::ObjTable::kHeroInventoryRecord); }
    // A plain item of `kind` in the slot (record kFirstCarried + slot).
    ItemBuilder Carry(std::uint32_t slot, std::uint16_t kind, std::int32_t number = 0) {
        ClearRecord(kFirstCarried + slot);
        return game.Item(kFirstCarried + slot).Kind(kind).Number(number).PlaceState(16).InInventory(slot);
    }
    void EmptyInventory() {
        for (std::uint32_t slot = 0; slot < game::HeroInventoryRecord::kItems.kCount; ++slot) {
            Mem().Set(Inventory() + game::HeroInventoryRecord::kItems[slot], 0);
        }
    }
    void Wear(game::EquipSlot slot, std::uint32_t inventorySlot) {
        Mem().Set(Inventory() + game::HeroInventoryRecord::kEquipment[static_cast<std::size_t>(slot)],
                  game.Record(kFirstCarried + inventorySlot).Value());
    }
    game::GameAddress SlotItem(std::uint32_t slot) {
        return game::GameAddress{Mem().U32(Inventory() + game::HeroInventoryRecord::kItems[slot].Offset())};
    }
    std::uint16_t KindAt(game::GameAddress item) { return Mem().U16(item + game::ItemRecord::kKind.Offset()); }
    std::int32_t NumberAt(game::GameAddress item) {
        return static_cast<std::int32_t>(Mem().U32(item + game::ItemRecord::kNumber.Offset()));
    }
    std::uint8_t FlagsAt(game::GameAddress item) { return Mem().U8(item + game::ItemRecord::kFlags.Offset()); }
    std::uint8_t SealCountAt(game::GameAddress item) { return Mem().U8(item + game::ItemRecord::kSealCount.Offset()); }
    std::vector<std::uint8_t> SealsAt(game::GameAddress item) {
        std::vector<std::uint8_t> seals = Mem().Bytes(item + game::ItemRecord::kSealIds.Offset(), SealCountAt(item));
        return seals;
    }
    // The pot's content kinds in order.
    std::vector<std::uint16_t> ContentKinds(game::GameAddress pot) {
        std::vector<std::uint16_t> kinds;
        for (std::size_t k = 0; k < game::ItemRecord::kPotContents.kCount; ++k) {
            const game::GameAddress item{Mem().U32(pot + game::ItemRecord::kPotContents[k].Offset())};
            if (!item.IsZero()) kinds.push_back(KindAt(item));
        }
        return kinds;
    }
    // The hero moves to `floor` (floor turn counter 1) and the driver ticks.
    std::vector<Write> ChangeFloor(std::uint16_t floor, const std::vector<int>& draws = {}) {
        Dungeon().Enter(floor);
        SetTurns(1);
        return DriverTick(draws);
    }
};

}  // namespace sim
