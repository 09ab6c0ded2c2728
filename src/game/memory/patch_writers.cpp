/*
 * Turns lists of values, texts and restore requests into byte runs and writes them into the game.
 * Each write ends in WriteAt, which resolves the target and hands the run to WriteGameMemory; a
 * data-block offset whose run does not resolve is dropped without a report. The u16 writers first
 * read what the game holds, so that kept words survive and an unchanged run costs no write.
 * Restores take their bytes from the program's data resource instead of the game. No state is kept
 * here between calls.
 */
#include "game/memory/patch_writers.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/memory/game_memory.h"
#include "game/data/game_data_resource.h"
#include "game/script/script_bytes.h"

namespace game {

namespace {

// The two overloads let one WriteAt template take both kinds of target: a game address passes
// through unchecked, while an offset is checked together with the length of its run.
std::optional<GameAddress> Resolve(GameAddress address, std::uint32_t) { return address; }
// A run that would reach past the master block is not written at all.
std::optional<GameAddress> Resolve(DataOffset offset, std::uint32_t size) { return ResolveDataRange(offset, size); }

template <typename Location>
void WriteAt(Location target, std::span<const std::uint8_t> bytes) {
    // An empty run ends here, which is how a restore whose pristine range was refused becomes a
    // no-op.
    if (bytes.empty()) return;
    if (const std::optional<GameAddress> address = Resolve(target, static_cast<std::uint32_t>(bytes.size()))) {
        WriteGameMemory(*address, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
}

// The pristine bytes of [offset, offset + count), or an empty span when the
// range leaves the resource or none is set.
std::span<const std::uint8_t> PristineRange(DataOffset offset, std::uint32_t count) {
    const GameDataResource* resource = TheGameDataResource();
    if (resource == nullptr) return {};
    const std::span<const std::uint8_t> bytes = resource->Bytes();
    // The sum is made in 64 bits because a 32-bit one could wrap and pass: 0xFFFFFFF0 + 0x20 would
    // come out as 0x10.
    if (static_cast<std::uint64_t>(offset.Value()) + count > bytes.size()) return {};
    return bytes.subspan(offset.Value(), count);
}

// Values paired with targets resolve one by one, so an offset outside the block loses only its own
// byte, while a run at a single target is written whole or not at all. KeepValue and RestoreValue
// have no special meaning here; they are saturated like other numbers.
template <typename Location>
void WriteBytes(const LocationList<Location>& targets, const Data::Array<int>& values) {
    const std::uint32_t valueCount = values.size();
    if (valueCount == 0) return;
    if (targets.size() == valueCount) {
        for (std::uint32_t i = 0; i < valueCount; ++i) {
            const std::uint8_t byte = SaturateToU8(values[i]);
            WriteAt(targets[i], std::span(&byte, 1));
        }
    } else if (targets.size() == 1) {
        std::vector<std::uint8_t> run(valueCount);
        std::transform(values.begin(), values.end(), run.begin(), [](int value) { return SaturateToU8(value); });
        WriteAt(targets[0], run);
    }
}

template <typename Location>
void WriteByteList(const LocationList<Location>& targets, const Data::Array<std::uint8_t>& bytes) {
    // Widened to int only to share the pairing rules of WriteBytes; values from 0 to 255 pass its
    // saturation unchanged.
    Data::Array<int> values(bytes.size());
    std::copy(bytes.begin(), bytes.end(), values.begin());
    WriteBytes(targets, values);
}

template <typename Location>
void WriteStrings(const LocationList<Location>& targets, const Data::Array<std::string>& texts, NulByte nul) {
    if (texts.empty() || targets.size() != texts.size()) return;
    const std::size_t extra = nul == NulByte::kWrite ? 1 : 0;
    for (std::uint32_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        // The length comes from size(), so a NUL inside the text does not cut it short. Reading
        // one byte more is valid because c_str() ends in a NUL. An empty text thus writes one zero
        // byte with kWrite and nothing with kOmit.
        WriteAt(targets[i], std::span(reinterpret_cast<const std::uint8_t*>(text.c_str()), text.size() + extra));
    }
}

// The run of `count` u16 at the address read, value i (other than KeepValue)
// put over word i, and written back in one write when something changed.
// Runs of table rows fit the buffer on the stack.
template <typename ValueAt>
void WriteShortRun(GameAddress address, std::uint32_t count, ValueAt valueAt) {
    if (count == 0) return;
    constexpr std::uint32_t kStackWords = 64;
    const std::uint32_t size = 2 * count;
    // Room for two copies of the run, the bytes read and the bytes wanted: 64 words take 128 bytes
    // each, 256 in all. A run of 65 words goes to the heap with 260.
    std::array<std::uint8_t, 4 * kStackWords> stack;
    std::vector<std::uint8_t> heap;
    std::uint8_t* current = stack.data();
    if (count > kStackWords) {
        heap.resize(2 * static_cast<std::size_t>(size));
        current = heap.data();
    }
    std::uint8_t* const wanted = current + size;
    std::fill(current, current + size, std::uint8_t{0});
    ReadGameMemory(address, current, size);
    std::copy(current, current + size, wanted);
    for (std::uint32_t i = 0; i < count; ++i) {
        const int value = valueAt(i);
        if (value != KeepValue) StoreSaturatedLE<std::uint16_t>(wanted + 2 * i, value);
    }
    if (std::equal(current, current + size, wanted)) return;
    WriteAt(address, std::span<const std::uint8_t>(wanted, size));
}

}  // namespace

void WriteGameBytes(const GameAddresses& addresses, const Data::Array<int>& values) { WriteBytes(addresses, values); }
void WriteGameBytes(const DataOffsets& offsets, const Data::Array<int>& values) { WriteBytes(offsets, values); }

void WriteGameByteList(const GameAddresses& addresses, const Data::Array<std::uint8_t>& bytes) {
    WriteByteList(addresses, bytes);
}
void WriteGameByteList(const DataOffsets& offsets, const Data::Array<std::uint8_t>& bytes) {
    WriteByteList(offsets, bytes);
}

void WriteDataValues(const DataOffsets& offsets, const Data::Array<int>& values, int size, ByteOrder order) {
    if (values.empty()) return;
    for (std::uint32_t i = 0; i < offsets.size(); ++i) {
        const DataOffset offset = offsets[i];
        // A skipped offset still uses up its position: offsets {0, 0x10} with values {5, 7} put 7
        // at 0x10.
        if (offset.IsZero()) continue;
        // The fallback is the first value, not the last: three offsets with values {5, 7} get 5, 7
        // and 5.
        const int value = i < values.size() ? values[i] : values[0];
        if (value == KeepValue) continue;
        if (value == RestoreValue) {
            // Any size: the restore does not encode a value.
            if (size > 0) RestoreDataBytes(offset, static_cast<std::uint32_t>(size));
            continue;
        }
        const Data::Array<std::uint8_t> encoded = EncodeValueBytes(value, size, order);
        WriteAt(offset, std::span(encoded.data(), encoded.size()));
    }
}

void WriteGameShortValues(GameAddress address, const Data::Array<int>& values) {
    WriteShortRun(address, values.size(), [&values](std::uint32_t i) { return values[i]; });
}

void WriteGameShorts(GameAddress address, std::span<const std::uint16_t> values) {
    // 0xFFFF cannot be stored through this function, as it is mapped to KeepValue before the run
    // is built. WriteGameShortValues takes 65535 as an ordinary value.
    const auto valueAt = [values](std::uint32_t i) { return values[i] == 0xFFFF ? KeepValue : int{values[i]}; };
    WriteShortRun(address, static_cast<std::uint32_t>(values.size()), valueAt);
}

void WriteGameShortRows(GameAddress first, std::uint32_t stride, std::uint32_t count,
                        std::span<const std::uint16_t> values) {
    const auto size = static_cast<std::uint32_t>(2 * values.size());
    // Must come before the span is computed, since count - 1 would wrap for zero rows.
    if (size == 0 || count == 0) return;
    std::vector<std::uint8_t> held;
    if (stride >= size) {
        // The span stops at the last row's values, not at its full stride: 3 rows of 4 values,
        // 0x20 bytes apart, need 2 * 32 + 8 = 72 bytes.
        held.assign((count - 1) * static_cast<std::size_t>(stride) + size, 0);
        if (!ReadGameMemory(first, held.data(), static_cast<std::uint32_t>(held.size()))) held.clear();
    }
    // Rows that overlap or do not read together: each read and written alone.
    if (held.empty()) {
        // With overlapping rows, a row has to be read after the one before it was written; bytes
        // from a single early read would put old words back over the new ones.
        for (std::uint32_t k = 0; k < count; ++k) WriteGameShorts(first + k * stride, values);
        return;
    }
    std::vector<std::uint8_t> wanted(size);
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::span<const std::uint8_t> current(held.data() + static_cast<std::size_t>(k) * stride, size);
        std::ranges::copy(current, wanted.begin());
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (values[i] != 0xFFFF) StoreSaturatedLE<std::uint16_t>(wanted.data() + 2 * i, int{values[i]});
        }
        // Compared and written row by row, so the bytes between rows are never written back and a
        // row that already matches costs nothing.
        if (!std::ranges::equal(current, wanted)) WriteAt(first + k * stride, std::span<const std::uint8_t>(wanted));
    }
}

void WriteGameStrings(const GameAddresses& addresses, const Data::Array<std::string>& texts, NulByte nul) {
    WriteStrings(addresses, texts, nul);
}
void WriteGameStrings(const DataOffsets& offsets, const Data::Array<std::string>& texts, NulByte nul) {
    WriteStrings(offsets, texts, nul);
}

void WriteSiteTexts(std::span<const SiteText> texts) {
    for (const SiteText& site : texts) {
        const std::string_view text = site.Text();
        // A site holds either a text or script bytes and the other view is empty, so an empty text
        // selects the bytes.
        WriteAt(site.Offset(), text.empty() ? site.Bytes()
                                            : std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
}

// Two limits apply: the range must lie inside the resource to be read and inside the master block
// to be written. Bytes of the resource behind the master block can therefore be read as originals
// but not restored here.
void RestoreDataBytes(DataOffset offset, std::uint32_t count) { WriteAt(offset, PristineRange(offset, count)); }

void NopDataBytes(DataOffset offset, std::uint32_t count, bool fill) {
    if (!fill) {
        RestoreDataBytes(offset, count);
        return;
    }
    // Checked before the run is built: a count past the block allocates nothing.
    if (!ResolveDataRange(offset, count)) return;
    WriteAt(offset, std::vector<std::uint8_t>(count, kScriptNop));
}

void SetOrRestoreDataBytePair(bool on, const std::array<DataOffset, 2>& offsets, int value) {
    for (const DataOffset offset : offsets) {
        if (on) {
            const std::uint8_t byte = SaturateToU8(value);
            WriteAt(offset, std::span(&byte, 1));
        } else {
            RestoreDataBytes(offset, 1);
        }
    }
}

std::vector<std::uint8_t> GetOriginalDataBytes(DataOffset offset, std::uint32_t count) {
    const std::span<const std::uint8_t> range = PristineRange(offset, count);
    return {range.begin(), range.end()};
}

const std::uint8_t* GetOriginalDataBase() {
    const GameDataResource* resource = TheGameDataResource();
    return resource == nullptr ? nullptr : resource->Bytes().data();
}

std::string GetOriginalDataString(DataOffset offset) {
    const GameDataResource* resource = TheGameDataResource();
    if (resource == nullptr) return {};
    const std::span<const std::uint8_t> bytes = resource->Bytes();
    // Only the first byte has to lie inside the resource. Without a NUL the search returns the
    // end, so the text stops there.
    if (offset.Value() >= bytes.size()) return {};
    const auto begin = bytes.begin() + offset.Value();
    return {begin, std::find(begin, bytes.end(), std::uint8_t{0})};
}

}  // namespace game
