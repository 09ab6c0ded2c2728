#include "game/records/inventory_mirror.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "app/memory/game_memory.h"
#include "app/snapshot/game_snapshot.h"
#include "app/util/bytes.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"

namespace game {

namespace {

constexpr std::size_t kInventorySize = std::tuple_size_v<InventoryMirror>;

}  // namespace

void ReadInventoryMirror() {
    InventoryMirror& mirror = TheGameSnapshot().inventoryMirror;
    const std::uint32_t list = ObjRecordAddress(ObjTable::kHeroInventoryRecord) + HeroInventoryRecord::kItems;
    std::array<std::uint8_t, 4 * kInventorySize> entries{};
    if (ReadGameMemory(list, entries.data(), entries.size())) {
        for (std::size_t row = 0; row < mirror.size(); ++row) {
            mirror[row].item = ReadU32At(entries.data(), static_cast<int>(4 * row));
        }
    }
    std::array<std::uint8_t, ObjTable::kRecordSize> record{};
    for (InventoryMirrorRow& row : mirror) {
        if (row.item == 0) {
            row.contents.fill(0);
            continue;
        }
        // A record that cannot be read keeps the row's last contents.
        if (!ReadGameMemory(row.item, record.data(), ObjTable::kRecordSize)) {
            continue;
        }
        const std::size_t count = std::min<std::size_t>(record[ItemRecord::kPotCount], row.contents.size());
        for (std::size_t k = 0; k < row.contents.size(); ++k) {
            row.contents[k] = k < count ? ReadU32At(record.data(), ItemRecord::kPotContents + static_cast<int>(4 * k)) : 0;
        }
    }
}

}  // namespace game
