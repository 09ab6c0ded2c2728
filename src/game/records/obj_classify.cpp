/*
 * Sorts object records by the fields in a caller's buffer; game memory is not touched here. The
 * item tests split one type by place state and sub-state, and the trap tests rest on the
 * floor-state test, since both share a type. The kind stamps compare the kind with a copy kept in
 * the same record.
 */
#include "game/records/obj_classify.h"

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"

namespace game {

namespace {

bool IsType(ConstObjView record, std::uint8_t type) { return record[ObjRecord::kType] == type; }

bool IsTagged(ConstObjView record) { return record[ObjRecord::kSubState] == ObjRecord::kSubStateTagged; }

}  // namespace

std::uint16_t GetObjKind(ConstObjView record) { return record[ObjRecord::kKind]; }

bool IsItemKind(ConstObjView record, std::uint16_t kind) { return GetObjKind(record) == kind; }

bool IsItemObject(ConstObjView record) {
    if (!IsType(record, ObjType::kItem) || IsTagged(record)) return false;
    switch (record[ObjRecord::kPlaceState]) {
        case ItemRecord::kPlaceState0:
        case ItemRecord::kPlaceState16:
        case ItemRecord::kPlaceState32:
        case ItemRecord::kPlaceState72:
        case ItemRecord::kPlaceState80:
            return true;
        default:
            return false;
    }
}

bool IsItemObjectState48(ConstObjView record) {
    return IsType(record, ObjType::kItem) && record[ObjRecord::kPlaceState] == ItemRecord::kPlaceState48 &&
           !IsTagged(record);
}

// Place state 0 alone does not decide: an item record with +38 == 8 passes here and fails
// IsItemObject, any other +38 gives the reverse.
bool IsItemObjectTagged8(ConstObjView record) {
    return IsType(record, ObjType::kItem) && record[ObjRecord::kPlaceState] == ItemRecord::kPlaceState0 &&
           IsTagged(record);
}

bool IsFloorStateObject(ConstObjView record) {
    const std::uint16_t kind = GetObjKind(record);
    return IsType(record, ObjType::kTrapOrFloorState) &&
           (kind == FloorStateRecord::kKind1 || kind == FloorStateRecord::kKind2) &&
           (record[ObjRecord::kPlaceState] & TrapRecord::kNotFloorState) == 0;
}

// For kind 1 with x and y non-zero, +96 == 0x10 passes, 0x00 is the floor state and 0x11 is
// inactive. An x or y of 0 counts as not placed.
bool IsActiveTrap(ConstObjView record) {
    return IsType(record, ObjType::kTrapOrFloorState) && !IsFloorStateObject(record) && record[ObjRecord::kX] != 0 &&
           record[ObjRecord::kY] != 0 && (record[ObjRecord::kPlaceState] & TrapRecord::kInactive) == 0;
}

// The type is not tested: a type 6 record of kind 5 passes too, so the answer tells something only
// about a record known to be type 8.
bool IsPlainTrapKind(ConstObjView record) {
    const std::uint16_t kind = GetObjKind(record);
    return kind < TrapRecord::kPlainKindLimit && kind != TrapRecord::kNotPlainKind && !IsFloorStateObject(record);
}

bool IsObjKindChanged(ConstObjView record, KindStamp stamp) {
    return GetObjKind(record) != record[KindStampCopyOffset(stamp)];
}

// Changes just the buffer; the caller has to write the record back for the game to hold the stamp.
void StampObjKind(ObjView record, KindStamp stamp) { record.Set(KindStampCopyOffset(stamp), GetObjKind(record)); }

bool IsHeroRecord(ConstObjView record) {
    return IsType(record, ObjType::kChara) && record[CharaRecord::kSpecies] == CharaRecord::kHeroSpecies;
}

bool IsHaveItemRecord(ConstObjView record) { return IsType(record, ObjType::kInventoryPoint); }

}  // namespace game
