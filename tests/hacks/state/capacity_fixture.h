#pragma once

// The carried-weight hacks (Capacity, YokeinaOsewa, YokeinaOsewaHard) selected as the menu selects them on a floor
// of dungeon type 16, run through the driver and the per-object pass; the hero's values, the inventory (items,
// numbers, seals, flags, pot contents) and the equipment at hand. Items made here carry their kind stamp, so that
// the item hooks take them as known.
//
//   class MyTest : public sim::CapacityTest {};
//   PlayAs<hacks::VeyraHackYokeinaOsewa>(5);
//   SetHeroValues({.level = 10, .maxHp = 100, .maxFullness = 100, .strength = 8, .maxStrength = 8});
//   const auto pot = Carry(0, 388).Contents({Loose(197), Loose(3, 2)}).Address();
//   NewTurn(11);
//   EXPECT_EQ(Weight(), 70 + 10 + 7);

#include <cstdint>
#include <stdexcept>
#include <string>

#include "game/memory/game_address.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/state/capacity.h"
#include "hacks/state/yokeina_osewa_hard.h"
#include "support/hack_pass.h"
#include "support/hero_inventory.h"

namespace sim {

class CapacityTest : public UraHakujaHackTest<hacks::VeyraHackCapacity> {
public:
    // `Hack` selected on `floor` (the current floor) of a deep type-16 block, the floor turn counter at `turns`,
    // the inventory and the equipment empty.
    template <typename Hack>
    Hack& PlayAs(std::uint16_t floor, std::uint16_t turns = 10) {
        EmptyInventory(game, EquipmentToo::kYes);
        return SelectIn<Hack>(NightmareMPTablesUndrawnBlock(), floor, turns);
    }

    // Items made here take records from this one on.
    static constexpr std::uint32_t kFirstItemRecord = 320;
    static constexpr std::uint32_t kLastItemRecord = 511;

    struct HeroValues {
        std::uint16_t level = 0;
        std::uint16_t maxHp = 0;
        std::uint16_t maxFullness = 0;
        std::uint16_t strength = 0;
        std::uint16_t maxStrength = 0;
    };
    void SetHeroValues(const HeroValues& values) {
        using game::CharaRecord;
        SetHero(CharaRecord::kLevel, values.level);
        SetHero(CharaRecord::kMaxHp, values.maxHp);
        SetHero(CharaRecord::kMaxFullness, values.maxFullness);
        SetHero(CharaRecord::kStrength, values.strength);
        SetHero(CharaRecord::kMaxStrength, values.maxStrength);
    }
    template <typename T>
    void SetHero(game::ObjField<T> field, std::int64_t value) {
        SetHeroField(game, field, value);
    }
    template <typename T>
    T Hero(game::ObjField<T> field) {
        return HeroField(game, field);
    }
    std::uint16_t Trapped() { return Hero(game::CharaRecord::kTrappedCounter); }
    std::uint16_t Sealed() { return Hero(game::CharaRecord::kSealedCounter); }

    // A known item in no inventory entry (a pot's content), in the next free record.
    ItemBuilder Loose(std::uint16_t kind, std::int32_t number = 0, std::uint8_t flags = 0) {
        using game::ItemRecord;
        if (nextRecord_ > kLastItemRecord) throw std::logic_error("sim::CapacityTest: out of item records");
        const std::uint32_t index = nextRecord_++;
        ClearRecord(index);
        return game.Item(index)
            .Kind(kind)
            .Number(number)
            .Set(ItemRecord::kFlags, flags)
            .Set(ItemRecord::kKindStamp, kind)
            .Set(ItemRecord::kKindStampCopy, kind);
    }
    // The same, listed in inventory entry `row`.
    ItemBuilder Carry(std::uint32_t row, std::uint16_t kind, std::int32_t number = 0, std::uint8_t flags = 0) {
        ItemBuilder item = Loose(kind, number, flags);
        item.InInventory(row);
        return item;
    }
    // Inventory entry `row` holds an address the game might hold.
    void SetInventoryEntry(std::uint32_t row, std::uint32_t address) { sim::SetInventoryEntry(game, row, address); }
    // The item is worn in the slot.
    void Wear(game::EquipSlot slot, game::GameAddress item) {
        Mem().Set(Inventory() + game::HeroInventoryRecord::kEquipment[static_cast<std::size_t>(slot)], item.Value());
    }
    game::GameAddress Inventory() { return HeroInventory(game); }

    // The selected hack's weight of the last evaluation.
    std::int32_t Weight() {
        hack::VeyraHack& current = Current();
        if (auto* capacity = dynamic_cast<hacks::VeyraHackCapacity*>(&current)) return capacity->weight;
        return dynamic_cast<hacks::VeyraHackYokeinaOsewa&>(current).weight;
    }
    static std::string InfoText() { return InfoWindowText(); }

private:
    std::uint32_t nextRecord_ = kFirstItemRecord;
};

}  // namespace sim
