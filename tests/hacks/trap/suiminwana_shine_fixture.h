#pragma once

// SuiminwanaShine or TrapCrasher selected as the menu selects it on a floor
// of dungeon type 15 or 16, its floor start behind it and the floor turn
// counter at 10; the hero's record, the worn items and the records as bytes
// at hand.
//
//   class MyTest : public sim::SuiminwanaShineTest {};
//   auto& hack = PlayPast<Shine>(16);
//   const auto weapon = Wear(game::EquipSlot::kWeapon, 3);
//   SetHeroField(game, CharaRecord::kLevel, 20);
//   DriverTick();

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "hacks/reproduce/readjustment_fixture.h"
#include "hacks/trap/suiminwana_shine.h"
#include "support/hero_inventory.h"

namespace sim {

class SuiminwanaShineTest : public ReadjustmentTest {
protected:
    using Shine = hacks::VeyraHackSuiminwanaShine;
    using Crasher = hacks::VeyraHackTrapCrasher;
    using Bytes = std::vector<std::uint8_t>;

    // Worn items take records from this one on.
    static constexpr std::uint32_t kFirstWornRecord = 400;

    // `Hack` on `floor` of `type`, the inventory and the equipment empty: its floor start, then the floor turn
    // counter at `turns` (a tick without the hack).
    template <typename Hack>
    Hack& PlayPast(std::uint8_t type, std::uint16_t floor = 5, std::uint16_t turns = 10) {
        EmptyInventory(game, EquipmentToo::kYes);
        Hack& hack = Play<Hack>(type, floor);
        StartFloor(floor);
        SetTurns(turns);
        Tick();
        return hack;
    }

    // A known item of the kind worn in the slot (the slot's record, listed in the inventory).
    game::GameAddress Wear(game::EquipSlot slot, std::uint16_t kind, std::int32_t number = 0) {
        using game::ItemRecord;
        const auto index = static_cast<std::uint32_t>(slot);
        const std::uint32_t record = kFirstWornRecord + index;
        ClearRecord(record);
        const game::GameAddress item = game.Item(record)
                                           .Kind(kind)
                                           .Number(number)
                                           .Set(ItemRecord::kKindStamp, kind)
                                           .Set(ItemRecord::kKindStampCopy, kind)
                                           .InInventory(index)
                                           .Address();
        WearAt(slot, item.Value());
        return item;
    }
    // The slot holds an address the game might hold.
    void WearAt(game::EquipSlot slot, std::uint32_t address) {
        Mem().Set(HeroInventory(game) + game::HeroInventoryRecord::kEquipment[static_cast<std::size_t>(slot)],
                  address);
    }

    Bytes RecordBytes(std::uint32_t index) { return Mem().Bytes(game.Record(index), game::ObjLayout::kSize); }
    Bytes HeroBytes() { return RecordBytes(game::ObjTable::kHeroRecord); }
    // Record bytes as a view, to write the expected values into.
    static game::ObjView ViewOf(Bytes& bytes) { return game::ObjView(bytes.data()); }
};

}  // namespace sim
