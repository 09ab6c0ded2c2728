#pragma once

// Tests and kind stamps on an object record buffer.

#include <cstdint>

#include "game/records/item_record.h"
#include "game/records/record_field.h"

namespace game {

// The kind word +336.
std::uint16_t GetObjKind(ConstObjView record);
bool IsItemKind(ConstObjView record, std::uint16_t kind);

// A live item: type 6, place state 0, 16, 32, 72 or 80, and +38 not 8.
bool IsItemObject(ConstObjView record);
bool IsItemObjectState48(ConstObjView record);
// Type 6, place state 0 and +38 == 8.
bool IsItemObjectTagged8(ConstObjView record);
// Type 8, kind 1 or 2, bit 0x10 of +96 clear.
bool IsFloorStateObject(ConstObjView record);
// Type 8 and not the floor state, placed, bit 0x01 of +96 clear.
bool IsActiveTrap(ConstObjView record);
// Kind below 40 but not 9, and not the floor state.
bool IsPlainTrapKind(ConstObjView record);

// The kind differs from the stamp's copy (+492 or +494).
bool IsObjKindChanged(ConstObjView record, KindStamp stamp);
// Copies the kind into the stamp's copy (+492 or +494).
void StampObjKind(ObjView record, KindStamp stamp);

// A character record of the hero: type 2 and species +340 == 1.
bool IsHeroRecord(ConstObjView record);
// The inventory point of the per-object pass: type 86.
bool IsHaveItemRecord(ConstObjView record);

}  // namespace game
