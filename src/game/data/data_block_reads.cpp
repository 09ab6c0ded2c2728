/*
 * Reads little-endian numbers of a width chosen at run time, either from a byte span or from the
 * game's memory, with both ways sharing one size check and one decoder.
 */
#include "game/data/data_block_reads.h"

#include <array>
#include <optional>

#include "game/memory/game_memory.h"
#include "game/data/game_data_resource.h"

namespace game {

namespace {

bool IsValueSize(int size) { return size == 1 || size == 2 || size == 4; }

// Callers check the size first, so the default case means 4.
std::int64_t LoadSized(const std::uint8_t* at, int size) {
    switch (size) {
        case 1: return at[0];
        case 2: return LoadLE<std::uint16_t>(at);
        default: return LoadLE<std::uint32_t>(at);
    }
}

}  // namespace

std::span<const std::uint8_t> PristineMasterBlock() {
    const GameDataResource* resource = TheGameDataResource();
    return resource != nullptr ? resource->MasterBlock() : std::span<const std::uint8_t>{};
}

std::int64_t SizedValueAt(std::span<const std::uint8_t> bytes, std::uint32_t offset, int size) {
    // The offset is compared first so that the subtraction cannot wrap. With 10 bytes, offset 8
    // and size 4, only 2 remain and the result is 0.
    if (!IsValueSize(size) || offset > bytes.size() || bytes.size() - offset < static_cast<std::size_t>(size)) return 0;
    return LoadSized(bytes.data() + offset, size);
}

std::int64_t SizedGameValueAt(DataOffset offset, int size) {
    if (!IsValueSize(size)) return 0;
    const std::optional<GameAddress> address = ResolveDataRange(offset, static_cast<std::uint32_t>(size));
    std::array<std::uint8_t, 4> bytes{};
    if (!address || !ReadGameMemory(*address, bytes.data(), static_cast<std::uint32_t>(size))) return 0;
    return LoadSized(bytes.data(), size);
}

}  // namespace game
