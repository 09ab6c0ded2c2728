/*
 * Turns lists of addresses and values into writes to the game, and puts original bytes back from
 * the program's own data resource. The writers saturate or encode their values and end in WriteAt,
 * which resolves relative addresses. Restoring takes its bytes from PristineRange, whose empty
 * span for a bad range becomes a write of nothing. No writer returns a result, so callers do not
 * learn of a dropped or failed write.
 */
#include "app/memory/patch_writers.h"

#include <algorithm>
#include <span>

#include "app/memory/game_memory.h"
#include "app/util/bytes.h"
#include "game/data/game_data_resource.h"
#include "game/script/script_bytes.h"

namespace game {

namespace {

void WriteAt(std::uint32_t address, bool relative, const std::uint8_t* bytes, std::uint32_t size) {
    // Empty runs end here, which lets callers pass an empty span whose pointer may be null.
    if (size == 0) return;
    if (const auto target = GameAddress(address, relative)) WriteGameMemory(*target, bytes, size);
}

// The pristine bytes of [offset, offset + count), or an empty span when the
// range leaves the resource or none is set.
std::span<const std::uint8_t> PristineRange(std::uint32_t offset, std::uint32_t count) {
    const GameDataResource* resource = TheGameDataResource();
    if (resource == nullptr) return {};
    const std::span<const std::uint8_t> bytes = resource->Bytes();
    // Added in 64 bits: offset 0xFFFFFFF0 with count 0x20 would wrap to 0x10 in 32 bits and look
    // valid.
    if (static_cast<std::uint64_t>(offset) + count > bytes.size()) return {};
    return bytes.subspan(offset, count);
}

void WriteByteRun(std::uint32_t offset, std::span<const std::uint8_t> bytes) {
    WriteAt(offset, true, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

}  // namespace

// One address with the values 5 and 300 gets the two-byte run 5, 255; two addresses with the same
// values get one byte each, in separate writes.
void WriteGameBytes(const Data::Array<std::uint32_t>& addresses, const Data::Array<int>& values, bool relative) {
    const std::uint32_t valueCount = values.size();
    if (valueCount == 0) return;
    if (addresses.size() == valueCount) {
        for (std::uint32_t i = 0; i < valueCount; ++i) {
            const std::uint8_t byte = SaturateToU8(values[i]);
            WriteAt(addresses[i], relative, &byte, 1);
        }
    } else if (addresses.size() == 1) {
        std::vector<std::uint8_t> run(valueCount);
        std::transform(values.begin(), values.end(), run.begin(), [](int value) { return SaturateToU8(value); });
        WriteAt(addresses[0], relative, run.data(), valueCount);
    }
}

void WriteGameByteList(const Data::Array<std::uint32_t>& addresses, const Data::Array<std::uint8_t>& bytes,
                       bool relative) {
    // Widened to int only to share the pairing rules of WriteGameBytes; values from 0 to 255 pass
    // its saturation unchanged.
    Data::Array<int> values(bytes.size());
    std::copy(bytes.begin(), bytes.end(), values.begin());
    WriteGameBytes(addresses, values, relative);
}

void WriteDataValues(const Data::Array<int>& offsets, const Data::Array<int>& values, int size, bool bigEndian) {
    if (values.empty() || size < 1 || size > 4) return;
    for (std::uint32_t i = 0; i < offsets.size(); ++i) {
        const auto offset = static_cast<std::uint32_t>(offsets[i]);
        // A skipped slot still uses up its index: offsets 0 and 0x40 with values 1 and 2 write 2
        // at 0x40.
        if (offset == 0) continue;
        // The fallback is the first value, not the last: three offsets with the values 7 and 8 get
        // 7, 8, 7.
        const int value = i < values.size() ? values[i] : values[0];
        // Both markers are tested before the encoding, which would otherwise write them out as
        // plain numbers.
        if (value == KeepValue) continue;
        if (value == RestoreValue) {
            RestoreDataBytes(offset, static_cast<std::uint32_t>(size));
            continue;
        }
        const Data::Array<std::uint8_t> encoded = EncodeValueBytes(value, size, bigEndian);
        WriteAt(offset, true, encoded.data(), encoded.size());
    }
}

void WriteGameShortValues(std::uint32_t address, const Data::Array<int>& values) {
    const std::uint32_t count = values.size();
    if (count == 0) return;
    std::vector<std::uint8_t> current(2 * static_cast<std::size_t>(count));
    ReadGameMemory(address, current.data(), static_cast<std::uint32_t>(current.size()));
    std::vector<std::uint8_t> wanted = current;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Element i lies at byte 2 * i: the values 5, KeepValue, 9 replace bytes 0-1 and 4-5 and
        // leave 2-3 alone.
        if (values[i] != KeepValue) StoreSaturatedU16(wanted.data(), static_cast<int>(2 * i), values[i]);
    }
    if (wanted == current) return;
    WriteAt(address, false, wanted.data(), static_cast<std::uint32_t>(wanted.size()));
}

void WriteGameShorts(std::uint32_t address, const std::uint16_t* values, int count) {
    if (values == nullptr || count <= 0) return;
    Data::Array<int> list(static_cast<std::uint32_t>(count));
    // KeepValue does not fit in a u16, so 0xFFFF stands for it here and is translated for the
    // shared path.
    for (int i = 0; i < count; ++i) list[i] = values[i] == 0xFFFF ? KeepValue : values[i];
    WriteGameShortValues(address, list);
}

void WriteGameStrings(const Data::Array<std::uint32_t>& addresses, const Data::Array<std::string>& texts, int extra,
                      bool relative) {
    // Only the characters, or the characters and the one NUL that follows them.
    if (extra != 0 && extra != 1) return;
    if (texts.empty() || addresses.size() != texts.size()) return;
    for (std::uint32_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        // c_str() has a NUL right after the characters, so reading one byte more stays inside the
        // string: "abc" with extra 1 sends four bytes.
        WriteAt(addresses[i], relative, reinterpret_cast<const std::uint8_t*>(text.c_str()),
                static_cast<std::uint32_t>(text.size() + extra));
    }
}

// All or nothing: a range that runs even one byte past the resource restores no part of it.
void RestoreDataBytes(std::uint32_t offset, std::uint32_t count) {
    WriteByteRun(offset, PristineRange(offset, count));
}

void NopDataBytes(std::uint32_t offset, std::uint32_t count, bool fill) {
    if (!fill) {
        RestoreDataBytes(offset, count);
        return;
    }
    // The temporary vector lives until the call returns, so the span made from it stays valid
    // during the write.
    WriteByteRun(offset, std::vector<std::uint8_t>(count, kScriptNop));
}

void SetOrRestoreDataBytePair(bool on, const std::array<std::uint32_t, 2>& offsets, int value) {
    for (const std::uint32_t offset : offsets) {
        if (on) {
            const std::uint8_t byte = SaturateToU8(value);
            WriteAt(offset, true, &byte, 1);
        } else {
            RestoreDataBytes(offset, 1);
        }
    }
}

std::vector<std::uint8_t> GetOriginalDataBytes(std::uint32_t offset, std::uint32_t count) {
    const std::span<const std::uint8_t> range = PristineRange(offset, count);
    return {range.begin(), range.end()};
}

// Unlike GetOriginalDataBytes this makes no copy, and the pointer carries no length for the caller
// to check against.
const std::uint8_t* GetOriginalDataBase() {
    const GameDataResource* resource = TheGameDataResource();
    return resource == nullptr ? nullptr : resource->Bytes().data();
}

std::string GetOriginalDataString(std::uint32_t offset) {
    const GameDataResource* resource = TheGameDataResource();
    if (resource == nullptr) return {};
    const std::span<const std::uint8_t> bytes = resource->Bytes();
    // Tested before the iterator is moved, since moving it past the end would be undefined.
    if (offset >= bytes.size()) return {};
    const auto begin = bytes.begin() + offset;
    return {begin, std::find(begin, bytes.end(), std::uint8_t{0})};
}

}  // namespace game
