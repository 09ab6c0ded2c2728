#pragma once

// A synthesis hack selected as the menu selects it in dungeon type 15 (the
// simulated game holds no block of type 1), its floor started by the driver,
// so that a test's items meet the recipes on the driver's next ticks.
//
//   class PlusTest : public SynthesisHackTest<hacks::VeyraHackSpecialSynthesisPlus> {};
//   Play();
//   PlaceWeapon(1, {38});
//   DriverTick({52});      // the weighted pick draws 52

#include <cstdint>
#include <vector>

#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

// A recipe case: the item's kind and seals, the draw, the kind it becomes.
struct RecipeCase {
    std::uint16_t kind;
    std::vector<std::uint8_t> seals;
    int draw;
    std::uint16_t made;
};

template <typename HackClass>
class SynthesisHackTest : public HakujaHackTest<HackClass, 15> {
protected:
    using ItemRecord = game::ItemRecord;
    // The record of the worn item.
    static constexpr std::uint32_t kWornRecord = 400;

    using Base = HakujaHackTest<HackClass, 15>;
    using Base::game;
    using Base::Item;
    using Base::ItemValue;
    using Base::Mem;
    using Base::kRecord;
    using Base::Run;

    // Selected on `floor`, then its start through the driver and one tick at turn 10.
    HackClass& Play(std::uint16_t floor = 5) {
        HackClass& hack = Base::Play(floor);
        this->StartFloor(floor);
        this->SetTurns(10);
        this->DriverTick();
        return hack;
    }

    // An item the pass has stamped, lying on the floor, with its seals and a
    // capacity of 16.
    ItemBuilder PlaceSealed(std::uint16_t kind, const std::vector<std::uint8_t>& seals, std::uint32_t index = kRecord) {
        ItemBuilder item = this->PlaceKnownItem(kind, 0, index);
        item.Set(ItemRecord::kSealCapacity, game::kSealSlotCount);
        this->SetSeals(seals, index);
        return item;
    }
    // The hero wears the item at kWornRecord as its weapon, or wears no weapon.
    void WearWeapon() { SetWornWeapon(Item(kWornRecord).Value()); }
    void TakeOffWeapon() { SetWornWeapon(0); }
    std::uint16_t KindOf(std::uint32_t index = kRecord) { return ItemValue(ItemRecord::kKind, index); }

private:
    void SetWornWeapon(std::uint32_t address) {
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[0], address);
    }
};

}  // namespace sim
