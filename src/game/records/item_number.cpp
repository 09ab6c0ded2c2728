/*
 * Reads and changes the number of an item record, whose meaning and limits depend on the item's
 * kind. Requests pass through a condition or class test, then a comparison with the current
 * number, and mostly end in SetItemNumber, which applies the limits of the kind. Pots need extra
 * care: their number is only the free room, so size requests first take off what the pot already
 * holds.
 */
#include "game/records/item_number.h"

#include <algorithm>

#include "game/util/random.h"
#include "game/records/item_record.h"

namespace game {

namespace {

constexpr std::int64_t kHighestNumber = 99;
constexpr std::int64_t kPotCapacity = 10;

bool HasNumberOfEquipment(std::uint16_t kind) {
    return IsWeaponKind(kind) || IsShieldKind(kind) || IsRingKind(kind) || IsToutekiKind(kind);
}

bool HasNoNumber(std::uint16_t kind) { return IsOnigiriKind(kind) || IsGrassKind(kind) || IsScrollKind(kind); }

// Stores through SetItemNumber; true when the number changed.
bool StoreNumber(ObjView item, std::int64_t n) {
    const std::int32_t before = GetItemNumber(item);
    SetItemNumber(item, static_cast<std::int32_t>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX)));
    // Compares what was stored, not what was asked: a staff at 99 raised to 120 is clamped back to
    // 99 and gives false.
    return GetItemNumber(item) != before;
}

}  // namespace

std::int32_t GetItemNumber(ConstObjView item) { return item[ItemRecord::kNumber]; }

void SetItemNumber(ObjView item, std::int32_t n) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    std::int64_t value = n;
    if (HasNumberOfEquipment(kind)) {
        value = std::clamp<std::int64_t>(value, -kHighestNumber, kHighestNumber);
    } else if (HasNoNumber(kind)) {
        value = 0;
    } else if (IsStaffKind(kind)) {
        value = std::clamp<std::int64_t>(value, 0, kHighestNumber);
        item.Set(ItemRecord::kAuxValue, 0);
    } else if (IsTsuboKind(kind)) {
        const std::int64_t contents = GetTsuboContentCount(item);
        // With 4 records inside, a request for 8 would make 12, so 6 is stored. Contents above 10
        // would give a negative result, which the next line turns into 0.
        if (value + contents > kPotCapacity) value = kPotCapacity - contents;
        value = std::max<std::int64_t>(value, 0);
    }
    item.Set(ItemRecord::kNumber, value);
}

bool AddItemNumber(ObjView item, std::int32_t delta) {
    const std::int64_t number = GetItemNumber(item);
    // The sum is 64-bit, so a large delta cannot overflow. With base strength 5, number 2 and
    // delta -9, the sum -7 stops at -5.
    const std::int64_t lowest = -static_cast<std::int64_t>(item[ItemRecord::kBaseStrength]);
    const std::int64_t n = std::min(std::max(number + delta, lowest), kHighestNumber);
    if (n == number) return false;
    SetItemNumber(item, static_cast<std::int32_t>(n));
    return true;
}

void SetItemNumberFromList(ObjView item, const Data::Array<int>& numbers) {
    SetItemNumber(item, PickRandomElement(numbers));
}

std::int32_t GetTsuboContentCount(ConstObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (!IsTsuboKind(kind)) return 0;
    // The water jar counts its water in another field than the records of other pots; reading the
    // wrong one would falsify each size computed from it.
    return item[kind == ItemKind::kWaterJar ? ItemRecord::kDurability : ItemRecord::kPotCount];
}

std::int32_t GetTsuboTotalSize(ConstObjView item) {
    if (!IsTsubo(item)) return 0;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{GetItemNumber(item)} + GetTsuboContentCount(item), INT32_MIN, INT32_MAX));
}

bool LowerItemNumberIf(ObjView item, bool applies, std::int32_t n) {
    if (!applies || GetItemNumber(item) <= n) return false;
    return StoreNumber(item, n);
}

bool RaiseItemNumberIf(ObjView item, bool applies, std::int32_t min) {
    if (!applies) return false;
    if (IsTsubo(item)) {
        if (GetTsuboTotalSize(item) >= min) return false;
        // Turns a total size into free room: min 5 with 2 records inside stores 3.
        return StoreNumber(item, std::int64_t{min} - GetTsuboContentCount(item));
    }
    if (GetItemNumber(item) >= min) return false;
    return StoreNumber(item, min);
}

bool ClampItemNumberIf(ObjView item, bool applies, std::int32_t min, std::int32_t max) {
    // Lowering goes first, so min wins if it is above max. For a pot, max is compared with the
    // free room but min with the total size.
    const bool lowered = LowerItemNumberIf(item, applies, max);
    const bool raised = RaiseItemNumberIf(item, applies, min);
    return lowered || raised;
}

bool LowerItemNumber(ObjView item, ItemClass itemClass, std::int32_t n) {
    return LowerItemNumberIf(item, IsItemClass(itemClass, item), n);
}

bool RaiseItemNumber(ObjView item, ItemClass itemClass, std::int32_t min) {
    return RaiseItemNumberIf(item, IsItemClass(itemClass, item), min);
}

bool ClampItemNumber(ObjView item, ItemClass itemClass, std::int32_t min, std::int32_t max) {
    return ClampItemNumberIf(item, IsItemClass(itemClass, item), min, max);
}

bool SetItemNumberExact(ObjView item, ItemClass itemClass, std::int32_t n) {
    return ClampItemNumber(item, itemClass, n, n);
}

bool LimitTsuboTotalSize(ObjView item, std::int32_t max) {
    if (!IsTsubo(item)) return false;
    const std::int64_t free = GetItemNumber(item);
    const std::int64_t contents = GetTsuboContentCount(item);
    // A pot without free room is left alone. With 5 free, 4 inside and max 6, the free room
    // becomes 2.
    if (free <= 0 || free + contents <= max) return false;
    return item.Set(ItemRecord::kNumber, std::max<std::int64_t>(std::int64_t{max} - contents, 0));
}

bool IsItemNumber2To15(ConstObjView item) {
    const std::int32_t n = GetItemNumber(item);
    return n >= 2 && n <= 15;
}

}  // namespace game
