#pragma once

// The number of an item record (+140): +N of weapons, shields and bracelets,
// count of thrown items, charges of staffs, free capacity of pots, amount of
// gitan. Operations that answer bool report whether the number changed.

#include <cstdint>

#include "game/records/data_array.h"
#include "game/records/item_kind.h"
#include "game/records/record_field.h"

namespace game {

std::int32_t GetItemNumber(ConstObjView item);

// Stores n after the clamp of the item's class: weapons, shields, bracelets
// and thrown items -99..99; rice balls, grass and scrolls 0; staffs 0..99
// (and their +406 cleared); pots so that n plus the content count is at most
// 10, and not below 0; any other kind as given.
void SetItemNumber(ObjView item, std::int32_t n);

// number + delta, at least -(base strength) and at most 99, stored through
// SetItemNumber when it differs.
bool AddItemNumber(ObjView item, std::int32_t delta);

// SetItemNumber with a random element of the list; 0 for an empty list.
void SetItemNumberFromList(ObjView item, const Data::Array<int>& numbers);

// Records in a pot (the water amount of the water jar); 0 for anything else.
std::int32_t GetTsuboContentCount(ConstObjView item);
// A pot's free capacity plus its contents; 0 for anything else.
std::int32_t GetTsuboTotalSize(ConstObjView item);

// When `applies`: lowers the number to n when it is higher.
bool LowerItemNumberIf(ObjView item, bool applies, std::int32_t n);
// When `applies`: raises the number to min; a pot's total size to min.
bool RaiseItemNumberIf(ObjView item, bool applies, std::int32_t min);
// When `applies`: lowers the number to max, then raises it to min.
bool ClampItemNumberIf(ObjView item, bool applies, std::int32_t min, std::int32_t max);

// The same for the items of one class only (weapons, shields, staffs and
// thrown items; pots too for the raise).
bool LowerItemNumber(ObjView item, ItemClass itemClass, std::int32_t n);
bool RaiseItemNumber(ObjView item, ItemClass itemClass, std::int32_t min);
bool ClampItemNumber(ObjView item, ItemClass itemClass, std::int32_t min, std::int32_t max);
bool SetItemNumberExact(ObjView item, ItemClass itemClass, std::int32_t n);

// The class forms by the names the hacks use.
inline bool LowerWeaponNumber(ObjView item, std::int32_t n) { return LowerItemNumber(item, ItemClass::kWeapon, n); }
inline bool LowerShieldNumber(ObjView item, std::int32_t n) { return LowerItemNumber(item, ItemClass::kShield, n); }
inline bool LowerStaffCharges(ObjView item, std::int32_t n) { return LowerItemNumber(item, ItemClass::kStaff, n); }
inline bool LowerToutekiNumber(ObjView item, std::int32_t n) { return LowerItemNumber(item, ItemClass::kTouteki, n); }
inline bool RaiseWeaponNumber(ObjView item, std::int32_t min) { return RaiseItemNumber(item, ItemClass::kWeapon, min); }
inline bool RaiseShieldNumber(ObjView item, std::int32_t min) { return RaiseItemNumber(item, ItemClass::kShield, min); }
inline bool RaiseStaffCharges(ObjView item, std::int32_t min) { return RaiseItemNumber(item, ItemClass::kStaff, min); }
inline bool RaiseToutekiNumber(ObjView item, std::int32_t min) { return RaiseItemNumber(item, ItemClass::kTouteki, min); }
inline bool RaiseTsuboSize(ObjView item, std::int32_t min) { return RaiseItemNumber(item, ItemClass::kTsubo, min); }
inline bool ClampWeaponNumber(ObjView item, std::int32_t min, std::int32_t max) {
    return ClampItemNumber(item, ItemClass::kWeapon, min, max);
}
inline bool ClampShieldNumber(ObjView item, std::int32_t min, std::int32_t max) {
    return ClampItemNumber(item, ItemClass::kShield, min, max);
}
inline bool ClampStaffCharges(ObjView item, std::int32_t min, std::int32_t max) {
    return ClampItemNumber(item, ItemClass::kStaff, min, max);
}
inline bool ClampToutekiNumber(ObjView item, std::int32_t min, std::int32_t max) {
    return ClampItemNumber(item, ItemClass::kTouteki, min, max);
}
inline bool SetWeaponNumberExact(ObjView item, std::int32_t n) { return SetItemNumberExact(item, ItemClass::kWeapon, n); }
inline bool SetShieldNumberExact(ObjView item, std::int32_t n) { return SetItemNumberExact(item, ItemClass::kShield, n); }
inline bool SetStaffChargesExact(ObjView item, std::int32_t n) { return SetItemNumberExact(item, ItemClass::kStaff, n); }
inline bool SetToutekiNumberExact(ObjView item, std::int32_t n) { return SetItemNumberExact(item, ItemClass::kTouteki, n); }

// Pots only: lowers the free capacity, not below 0, until the total size is
// at most max.
bool LimitTsuboTotalSize(ObjView item, std::int32_t max);

// Number in 2..15.
bool IsItemNumber2To15(ConstObjView item);

}  // namespace game
