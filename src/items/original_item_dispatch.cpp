#include "items/original_item_dispatch.h"

#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "hack/core/floor_queries.h"

namespace items {

namespace {

constexpr game::WriteBackMask kWholeRecord = 0x01;

}  // namespace

game::WriteBackMask DispatchOriginalItemObj(std::uint16_t kind, OriginalItem& item, game::ObjView record,
                                            game::ObjExtView ext, game::GameAddress address) {
    game::WriteBackMask mask = 0;
    const bool live = game::IsItemObject(record) && record[game::ObjRecord::kKind] == kind;
    if (live) mask = item.WriteItemRecord(kind, record, ext, address);
    if (live && hack::TurnCounterChanged() && (game::IsWeaponKind(kind) || game::IsShieldKind(kind)) &&
        item.keepSealCapacity == 0 && static_cast<std::int32_t>(record[game::ItemRecord::kSealCapacity]) != item.sealCapacity) {
        record.Set(game::ItemRecord::kSealCapacity, item.sealCapacity);
        mask |= kWholeRecord;
    }
    return mask | item.ObjConvert(kind, record, ext, address);
}

}  // namespace items
