#include "game/records/item_number.h"

#include <algorithm>
#include <cstdint>

#include "app/util/bytes.h"
#include "game/records/item_record.h"

namespace game {

namespace {

constexpr std::uint16_t kWaterJarKind = 399;

bool InRange(std::uint16_t kind, std::uint16_t low, std::uint16_t high) { return kind >= low && kind <= high; }

// Records inside a pot, or the water amount of the water jar.
std::int64_t PotContentCount(const std::uint8_t* record, std::uint16_t kind) {
    return ReadU16At(record, kind == kWaterJarKind ? ItemRecord::kDurability : ItemRecord::kPotCount);
}

void StoreI32(std::uint8_t* record, int offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) record[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

}  // namespace

void SetItemNumber(std::uint8_t* record, std::int32_t n) {
    const std::uint16_t kind = ReadU16At(record, ItemRecord::kKind);
    std::int64_t value = n;
    if (InRange(kind, 1, 145)) {  // weapons, shields, bracelets, thrown items
        value = std::clamp<std::int64_t>(value, -99, 99);
    } else if (InRange(kind, 146, 254)) {  // rice balls, grass, scrolls
        value = 0;
    } else if (InRange(kind, 351, 386)) {  // staffs
        value = std::clamp<std::int64_t>(value, 0, 99);
        StoreSaturatedU16(record, ItemRecord::kAuxValue, 0);
    } else if (InRange(kind, 387, 412)) {  // pots
        const std::int64_t contents = PotContentCount(record, kind);
        if (value + contents > 10) value = 10 - contents;
        value = std::max<std::int64_t>(value, 0);
    }
    StoreI32(record, ItemRecord::kNumber, static_cast<std::int32_t>(value));
}

}  // namespace game
