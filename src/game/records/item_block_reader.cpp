/*
 * Serves bounds-checked reads from one of two places: a block held in memory, or the game's own
 * block, whose address is resolved anew for each read. An empty bytes_ selects the game's block,
 * and ok_ stops every read when the constructor found nothing to read. The number readers rest on
 * Read, as does Text for the game's block.
 */
#include "game/records/item_block_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "game/memory/game_memory.h"
#include "game/util/bytes.h"
#include "game/data/data_block_reads.h"
#include "game/data/game_data_resource.h"

namespace game {

namespace {
constexpr std::uint32_t kTextChunk = 48;
}  // namespace

ItemBlockReader::ItemBlockReader(DataSource source) {
    if (source == DataSource::kPristine) {
        bytes_ = PristineMasterBlock();
        size_ = static_cast<std::uint32_t>(bytes_.size());
        // An empty pristine block must leave ok_ false, since an empty bytes_ would otherwise send
        // Read to the game's block.
        ok_ = size_ != 0;
        return;
    }
    size_ = static_cast<std::uint32_t>(GameDataResource::kMasterBlockSize);
    // Only offset 0 is tried here; a later read resolves its own range and can still fail.
    ok_ = ResolveDataOffset(DataOffset{0}).has_value();
}

ItemBlockReader::ItemBlockReader(std::span<const std::uint8_t> block)
    : bytes_(block.first(std::min(block.size(), GameDataResource::kMasterBlockSize))),
      size_(static_cast<std::uint32_t>(bytes_.size())),
      ok_(size_ != 0) {}

bool ItemBlockReader::Read(std::uint32_t offset, std::uint8_t* out, std::uint32_t count) const {
    // U8 and U16 ignore the result of Read and rely on this zeroing for their value on failure.
    std::memset(out, 0, count);
    if (!ok_ || !Inside(offset, count)) return false;
    if (!bytes_.empty()) {
        std::memcpy(out, bytes_.data() + offset, count);
        return true;
    }
    const std::optional<GameAddress> address = ResolveDataRange(DataOffset{offset}, count);
    if (address && ReadGameMemory(*address, out, count)) return true;
    std::memset(out, 0, count);
    return false;
}

std::uint8_t ItemBlockReader::U8(std::uint32_t offset) const {
    std::uint8_t value = 0;
    Read(offset, &value, 1);
    return value;
}

std::uint16_t ItemBlockReader::U16(std::uint32_t offset) const {
    std::array<std::uint8_t, 2> bytes{};
    Read(offset, bytes.data(), 2);
    return LoadLE<std::uint16_t>(bytes.data());
}

std::string ItemBlockReader::Text(std::uint32_t offset) const {
    if (!ok_ || offset >= size_) return {};
    if (!bytes_.empty()) {
        const auto* start = reinterpret_cast<const char*>(bytes_.data() + offset);
        return std::string(start, std::find(start, start + (size_ - offset), '\0'));
    }
    std::string text;
    std::array<std::uint8_t, kTextChunk> chunk{};
    while (offset < size_) {
        // The last piece is cut at the block's end, or Read would refuse it whole: with 20 bytes
        // left it asks for 20, not 48.
        const std::uint32_t count = std::min(kTextChunk, size_ - offset);
        // A failed piece ends the text, and what was gathered before it is still returned.
        if (!Read(offset, chunk.data(), count)) break;
        const auto* start = reinterpret_cast<const char*>(chunk.data());
        const auto* nul = std::find(start, start + count, '\0');
        text.append(start, nul);
        if (nul != start + count) break;
        offset += count;
    }
    return text;
}

}  // namespace game
