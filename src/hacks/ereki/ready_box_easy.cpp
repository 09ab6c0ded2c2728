// ReadyBoxEasy: ReadyBox's hook for the floor's goods and known items; any
// other new box becomes a ready box for the current floor unless it only
// changed within its family.

#include "hacks/ereki/ready_box_easy.h"

#include "game/records/ereki_box.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"

namespace hacks {

VeyraHackReadyBoxEasy::Mask VeyraHackReadyBoxEasy::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    using game::ItemRecord;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) ||
        obj[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80) {
        return VeyraHackReadyBox::ObjConvertItem(obj, ext, objAddress);
    }
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (!game::IsErekiBoxKind(kind) || game::IsSameErekiFamily(kind, obj[ItemRecord::kKindStampCopy])) return 0;
    MakeReadyBox_(obj, game::TheGameSnapshot().currentFloor);
    return game::WriteBack::kWholeRecord;
}

}  // namespace hacks
