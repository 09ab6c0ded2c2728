#pragma once

// Rainy selected as the menu selects it on a deep block of type 16, with the
// hero's inventory and equipment at hand.
//
//   hacks::VeyraHackRainy& hack = Play(30);
//   ItemBuilder sword = Carry(300, 2, 8).Number(3);
//   SetFloorEvent(0);
//   DriverTick();                       // the rain of the floor
//   EXPECT_EQ(FloorEvent(), 0xFF);

#include <cstdint>
#include <vector>

#include "game/records/fixed_records.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/item/rainy.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

class RainyTest : public UraHakujaHackTest<hacks::VeyraHackRainy> {
protected:
    using Rainy = hacks::VeyraHackRainy;
    using ItemRecord = game::ItemRecord;

    // An item of its own category, its kind stamped as the pass leaves it,
    // in inventory row `row`.
    ItemBuilder Carry(std::uint32_t record, std::uint16_t kind, std::uint32_t row) {
        ClearRecord(record);
        ItemBuilder item = game.Item(record).Kind(kind);
        Known(item, kind).InInventory(row);
        return item;
    }
    // The hero wears fresh items of these kinds (records 400 on, weapon,
    // shield, bracelets; kind 0 leaves a slot empty).
    void Wear(const std::vector<std::uint16_t>& kinds) {
        for (std::uint32_t slot = 0; slot < kinds.size(); ++slot) ClearRecord(400 + slot);
        WearKinds(game, kinds);
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        for (std::uint32_t slot = 0; slot < kinds.size(); ++slot) {
            ItemBuilder item = game.Item(400 + slot);
            Known(item, kinds[slot]);
            if (kinds[slot] == 0) Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot], 0u);
        }
    }
    static ItemBuilder& Known(ItemBuilder& item, std::uint16_t kind) {
        return item.Set(ItemRecord::kCategory, game::ItemCategoryOfKind(kind))
            .Set(ItemRecord::kKindStamp, kind)
            .Set(ItemRecord::kKindStampCopy, kind);
    }
    void SetSealsAt(std::uint32_t record, const std::vector<std::uint8_t>& ids) { SetSeals(ids, record); }
    std::vector<std::uint8_t> RecordBytes(std::uint32_t record) {
        return Mem().Bytes(game.Record(record), game::ObjLayout::kSize);
    }
};

}  // namespace sim
