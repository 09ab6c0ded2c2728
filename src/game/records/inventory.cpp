#include "game/records/inventory.h"

#include "app/memory/game_memory.h"
#include "app/snapshot/game_snapshot.h"
#include "game/records/obj_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"

namespace game {

std::vector<GameAddress> ListInventoryItems(std::uint16_t kind, PotContents contents) {
    std::vector<GameAddress> items;
    const auto take = [&](GameAddress address) {
        if (address.IsZero() || !ObjRecordIndexAt(address)) return;
        if (kind == 0 || ReadItemKind(address) == kind) items.push_back(address);
    };
    for (const InventoryMirrorRow& row : TheGameSnapshot().inventoryMirror) {
        if (contents == PotContents::kInclude) {
            for (const GameAddress content : row.contents) take(content);
        }
        take(row.item);
    }
    return items;
}

void ReplaceInventoryItemKind(std::uint16_t oldKind, std::uint16_t newKind) {
    if (oldKind == newKind) return;
    for (const GameAddress item : ListInventoryItems(oldKind, PotContents::kInclude)) {
        WriteGameValue(item + ObjRecord::kKind, newKind);
    }
}

}  // namespace game
