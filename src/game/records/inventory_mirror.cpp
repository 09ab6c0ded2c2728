#include "game/records/inventory_mirror.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "app/attach/game_process_state.h"
#include "app/snapshot/game_snapshot.h"
#include "app/util/bytes.h"

namespace {

constexpr std::uint32_t kRecordSize = 512;
constexpr std::uint32_t kInventoryRecord = 9;
constexpr std::uint32_t kInventoryListOffset = 192;
constexpr std::uint32_t kContentsOffset = 192;
constexpr std::uint32_t kContentCountOffset = 470;
constexpr std::size_t kInventorySize = std::tuple_size_v<InventoryMirror>;

bool ReadExactly(std::uint32_t address, void* buffer, std::uint32_t size) {
    auto& process = TheGameProcessState().process;
    return process && process->Read(address, buffer, size);
}

}  // namespace

void ReadInventoryMirror() {
    InventoryMirror& mirror = TheGameSnapshot().inventoryMirror;
    const std::uint32_t list = TheGameProcessState().objTableAddress + kRecordSize * kInventoryRecord + kInventoryListOffset;
    std::array<std::uint8_t, 4 * kInventorySize> entries{};
    if (ReadExactly(list, entries.data(), entries.size())) {
        for (std::size_t row = 0; row < mirror.size(); ++row) {
            mirror[row].item = ReadU32At(entries.data(), static_cast<int>(4 * row));
        }
    }
    std::array<std::uint8_t, kRecordSize> record{};
    for (InventoryMirrorRow& row : mirror) {
        if (row.item == 0) {
            row.contents.fill(0);
            continue;
        }
        // A record that cannot be read keeps the row's last contents.
        if (!ReadExactly(row.item, record.data(), kRecordSize)) {
            continue;
        }
        const std::size_t count = std::min<std::size_t>(record[kContentCountOffset], row.contents.size());
        for (std::size_t k = 0; k < row.contents.size(); ++k) {
            row.contents[k] = k < count ? ReadU32At(record.data(), static_cast<int>(kContentsOffset + 4 * k)) : 0;
        }
    }
}
