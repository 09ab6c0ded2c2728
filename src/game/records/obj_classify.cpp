#include "game/records/obj_classify.h"

#include "app/util/bytes.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"

namespace game {

namespace {

bool IsType(const std::uint8_t* record, std::uint8_t type) { return record[ObjRecord::kType] == type; }

bool IsTagged(const std::uint8_t* record) { return record[ObjRecord::kSubState] == ObjRecord::kSubStateTagged; }

void CopyKindTo(std::uint8_t* record, int offset) {
    record[offset] = record[ObjRecord::kKind];
    record[offset + 1] = record[ObjRecord::kKind + 1];
}

}  // namespace

std::uint16_t GetObjKind(const std::uint8_t* record) { return ReadU16At(record, ObjRecord::kKind); }

bool IsItemKind(const std::uint8_t* record, std::uint16_t kind) { return GetObjKind(record) == kind; }

bool IsItemObject(const std::uint8_t* record) {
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

bool IsItemObjectState48(const std::uint8_t* record) {
    return IsType(record, ObjType::kItem) && record[ObjRecord::kPlaceState] == ItemRecord::kPlaceState48 &&
           !IsTagged(record);
}

bool IsItemObjectTagged8(const std::uint8_t* record) {
    return IsType(record, ObjType::kItem) && record[ObjRecord::kPlaceState] == ItemRecord::kPlaceState0 &&
           IsTagged(record);
}

bool IsFloorStateObject(const std::uint8_t* record) {
    const std::uint16_t kind = GetObjKind(record);
    return IsType(record, ObjType::kTrapOrFloorState) &&
           (kind == FloorStateRecord::kKind1 || kind == FloorStateRecord::kKind2) &&
           (record[ObjRecord::kPlaceState] & TrapRecord::kNotFloorState) == 0;
}

bool IsActiveTrap(const std::uint8_t* record) {
    return IsType(record, ObjType::kTrapOrFloorState) && !IsFloorStateObject(record) &&
           record[ObjRecord::kX] != 0 && record[ObjRecord::kY] != 0 &&
           (record[ObjRecord::kPlaceState] & TrapRecord::kInactive) == 0;
}

bool IsPlainTrapKind(const std::uint8_t* record) {
    const std::uint16_t kind = GetObjKind(record);
    return kind < TrapRecord::kPlainKindLimit && kind != TrapRecord::kNotPlainKind && !IsFloorStateObject(record);
}

bool IsObjKindChanged(const std::uint8_t* record) {
    return GetObjKind(record) != ReadU16At(record, ItemRecord::kKindStampCopy);
}

bool IsObjKindChanged2(const std::uint8_t* record) {
    return GetObjKind(record) != ReadU16At(record, ItemRecord::kKindStamp2Copy);
}

void StampObjKind(std::uint8_t* record) { CopyKindTo(record, ItemRecord::kKindStampCopy); }

void StampObjKind2(std::uint8_t* record) { CopyKindTo(record, ItemRecord::kKindStamp2Copy); }

}  // namespace game
