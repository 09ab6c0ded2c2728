/*
 * Passes each new or changed item to the wind stone rule, then asks for its whole record to be
 * written back.
 */
#include "hacks/trap/wanashi.h"

#include "game/records/item_fields.h"
#include "game/records/write_back.h"
#include "hacks/common/object_hooks.h"

namespace hacks {

VeyraHackWanashi::Mask VeyraHackWanashi::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    TurnShopItemIntoWindStone(obj);
    // Returned even when the item was not turned into a stone.
    return game::WriteBack::kWholeRecord;
}

}  // namespace hacks
