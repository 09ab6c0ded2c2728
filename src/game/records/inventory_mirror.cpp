/*
 * Copies the hero's item list into the snapshot in two passes: first the item addresses, then the
 * content list of each addressed item. The second pass works on whatever addresses the mirror
 * holds by then, so when the list record can't be read it refreshes the contents behind the
 * addresses from an earlier call.
 */
#include "game/records/inventory_mirror.h"

#include <algorithm>
#include <cstdint>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"

namespace game {

void ReadInventoryMirror() {
    InventoryMirror& mirror = TheGameSnapshot().inventoryMirror;
    ObjRecordBuffer inventory;
    if (ReadObjRecord(ObjRecordAddress(ObjTable::kHeroInventoryRecord), inventory)) {
        const ConstObjView list(inventory);
        for (std::size_t row = 0; row < mirror.size(); ++row) {
            mirror[row].item = GameAddress(list[HeroInventoryRecord::kItems[row]]);
        }
    }
    ObjRecordBuffer record;
    for (InventoryMirrorRow& row : mirror) {
        // Only the game's own records are followed.
        if (row.item.IsZero() || !ObjRecordIndexAt(row.item)) {
            row.contents.fill(GameAddress{});
            continue;
        }
        // A record that cannot be read keeps the row's last contents.
        if (!ReadObjRecord(row.item, record)) continue;
        const ConstObjView item(record);
        // The count comes from the record, so it is capped at the row's size. With a count of 3,
        // places 0 to 2 are copied and the others become zero.
        const std::size_t count = std::min<std::size_t>(item[ItemRecord::kPotCount], row.contents.size());
        for (std::size_t k = 0; k < row.contents.size(); ++k) {
            row.contents[k] = k < count ? GameAddress(item[ItemRecord::kPotContents[k]]) : GameAddress{};
        }
    }
}

}  // namespace game
