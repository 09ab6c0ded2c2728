#include "game/records/item_number.h"

#include <algorithm>

#include "game/records/item_record.h"

namespace game {

namespace {

constexpr std::uint16_t kWaterJarKind = 399;

bool InRange(std::uint16_t kind, std::uint16_t low, std::uint16_t high) { return kind >= low && kind <= high; }

// Records inside a pot, or the water amount of the water jar.
std::int64_t PotContentCount(ConstObjView item, std::uint16_t kind) {
    return item[kind == kWaterJarKind ? ItemRecord::kDurability : ItemRecord::kPotCount];
}

}  // namespace

void SetItemNumber(ObjView item, std::int32_t n) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    std::int64_t value = n;
    if (InRange(kind, 1, 145)) {  // weapons, shields, bracelets, thrown items
        value = std::clamp<std::int64_t>(value, -99, 99);
    } else if (InRange(kind, 146, 254)) {  // rice balls, grass, scrolls
        value = 0;
    } else if (InRange(kind, 351, 386)) {  // staffs
        value = std::clamp<std::int64_t>(value, 0, 99);
        item.Set(ItemRecord::kAuxValue, 0);
    } else if (InRange(kind, 387, 412)) {  // pots
        const std::int64_t contents = PotContentCount(item, kind);
        if (value + contents > 10) value = 10 - contents;
        value = std::max<std::int64_t>(value, 0);
    }
    item.Set(ItemRecord::kNumber, value);
}

}  // namespace game
