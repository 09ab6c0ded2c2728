/*
 * Updates a few places in the object table and work area: the tail of the dungeon-state record,
 * one work byte and two item counts. Except for the cleared byte, the code first reads what the
 * game holds and writes only the runs that differ. When those bytes cannot be read there is
 * nothing to compare with, and the full run is written.
 */
#include "game/patches/work_area_routines.h"

#include <algorithm>
#include <array>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/obj_table_copy.h"
#include "game/util/bytes.h"

namespace game {

namespace {

constexpr Field<ObjTableLayout, std::uint8_t> kWorkByte404BC{0x404BC};
// The inventory's item count, then the count of marked item records.
constexpr std::size_t kItemCountCount = 2;
constexpr FieldArray<ObjTableLayout, std::uint16_t, kItemCountCount> kItemCounts{0x404C6};
constexpr std::size_t kItemCountBytes = sizeof(std::uint16_t) * kItemCountCount;
// The place-state bit the second count asks for.
constexpr std::uint8_t kCountedPlaceBit = 0x10;

GameAddress Table() { return ObjRecordAddress(0); }

}  // namespace

void WriteDungeonStateBytes158E(std::span<const std::uint8_t> bytes) {
    // The cap also keeps the count within the held buffer below.
    const auto count = static_cast<std::uint32_t>(std::min<std::size_t>(bytes.size(), kDungeonStateTail.kCount));
    if (count == 0) return;
    const GameAddress at = (ObjRecordAddress(ObjTable::kDungeonStateRecord) + kDungeonStateTail).address;
    std::array<std::uint8_t, kDungeonStateTail.kCount> held{};
    if (!ReadGameMemory(at, held.data(), count)) {
        WriteGameMemory(at, bytes.data(), count);
        return;
    }
    WriteDifferingRuns(at, std::span(held).first(count), bytes.first(count));
}

void ClearWorkByte404BC() { WriteGameValue(Table() + kWorkByte404BC, 0); }

void WriteItemCounts() {
    const GameBytesAt<kItemCountBytes> countsAt = Table() + kItemCounts;
    std::array<std::uint8_t, kItemCountBytes> held{};
    // Only a request at this point: table.Read carries it out together with the table. The held
    // array must therefore stay alive until then.
    platform::ReadRange heldCounts = ReadInto(countsAt, held);
    ObjTableCopy table;
    if (!table.Read(heldCounts)) return;
    const InventoryMirror& mirror = TheGameSnapshot().inventoryMirror;
    // This count comes from the snapshot, the marked one from the table just read.
    const auto inInventory =
        std::count_if(mirror.begin(), mirror.end(), [](const InventoryMirrorRow& row) { return !row.item.IsZero(); });
    std::int64_t marked = 0;
    table.ForEach([&marked](ConstObjView record) {
        if (record[ObjRecord::kTypeWord] == ObjType::kItem && (record[ObjRecord::kPlaceState] & kCountedPlaceBit) != 0) {
            ++marked;
        }
    });
    std::array<std::uint8_t, kItemCountBytes> wanted{};
    // A count over 65535 is stored as 65535 instead of wrapping round.
    StoreSaturatedLE<std::uint16_t>(wanted.data(), inInventory);
    StoreSaturatedLE<std::uint16_t>(wanted.data() + sizeof(std::uint16_t), marked);
    // The table can have been read while the counts were not; held is then no record of the game's
    // bytes and must not be compared against.
    if (heldCounts.read) {
        WriteDifferingRuns(countsAt.address, held, wanted);
    } else {
        WriteGameMemory(countsAt.address, wanted.data(), kItemCountBytes);
    }
}

}  // namespace game
