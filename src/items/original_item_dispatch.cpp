/*
 * Applies one custom item to one record in a fixed order: definition, seal capacity, then the
 * item's own hook, which therefore sees the record already brought in line. The write-back bits of
 * the steps are ORed together.
 */
#include "items/original_item_dispatch.h"

#include <algorithm>

#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/seals.h"
#include "hack/floor_queries.h"

namespace items {

game::WriteBackMask DispatchOriginalItemObj(std::uint16_t kind, OriginalItem& item, game::ObjView record,
                                            game::ObjExtView ext, game::GameAddress address) {
    game::WriteBackMask mask = 0;
    const bool live = record[game::ObjRecord::kKind] == kind && game::IsItemObject(record);
    if (live) mask = item.WriteItemObj(kind, record, ext, address);
    // Zero is a real capacity and is written; only a negative one means none.
    const bool takesCapacity = item.sealCapacity >= 0 && item.keepSealCapacity == 0;
    if (live && takesCapacity && hack::TurnCounterChanged() && (game::IsWeaponKind(kind) || game::IsShieldKind(kind))) {
        const int capacity = std::min<int>(item.sealCapacity, game::kSealSlotCount);
        if (game::SetSealCapacity(record, capacity)) mask |= game::WriteBack::kWholeRecord;
    }
    // The hook runs even when the record is not live.
    return mask | item.ObjConvert(kind, record, ext, address);
}

}  // namespace items
