#pragma once

// Writers that change the game through the attach record's process handle,
// and reads of the pristine data from the program's data resource.
//
// Targets are game addresses or offsets into the game's master data block;
// an offset does nothing while the block's address is 0, and a write that
// would reach past the master block is not made at all (the pristine reads
// below cover the whole resource). Without an open process handle nothing is
// written.
//
//   WriteDataValues({0x1A2B3, 0x1A2C0}, {5}, 2, ByteOrder::kBigEndian);
//   WriteGameBytes(DataOffsets{0x2C785}, {0x06, 0x06, 0x06});
//   WriteGameStrings(GameAddresses{0xCA4B00}, {name}, NulByte::kWrite);

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/memory/game_address.h"
#include "game/util/bytes.h"
#include "game/records/data_array.h"

namespace game {

// Markers of value lists: leave the target as it is / write its pristine bytes back.
inline constexpr int KeepValue = static_cast<int>(0xEFFFFFFFu);
inline constexpr int RestoreValue = static_cast<int>(0xEFFFFFFEu);

// Equal counts: each value saturated to a byte and written alone at its
// target. One target and several values: all of them as one run there.
// Anything else writes nothing.
void WriteGameBytes(const GameAddresses& addresses, const Data::Array<int>& values);
void WriteGameBytes(const DataOffsets& offsets, const Data::Array<int>& values);
void WriteGameByteList(const GameAddresses& addresses, const Data::Array<std::uint8_t>& bytes);
void WriteGameByteList(const DataOffsets& offsets, const Data::Array<std::uint8_t>& bytes);

// At each non-zero data-block offset, value i (value 0 when the list is
// shorter) encoded as `size` bytes (1-4) in one write; KeepValue skips the
// offset, RestoreValue writes its `size` pristine bytes back (any size). An
// empty value list writes nothing.
void WriteDataValues(const DataOffsets& offsets, const Data::Array<int>& values, int size, ByteOrder order);

// Reads the run of u16 at the address and writes it back in one write with
// every value other than KeepValue replaced (saturated to u16), but only when
// something changes.
void WriteGameShortValues(GameAddress address, const Data::Array<int>& values);
// The same with 0xFFFF as keep.
void WriteGameShorts(GameAddress address, std::span<const std::uint16_t> values);
// WriteGameShorts at `count` rows `stride` bytes apart from `first`, the
// rows read in one read before any is written (each alone when they overlap
// or that read fails).
void WriteGameShortRows(GameAddress first, std::uint32_t stride, std::uint32_t count,
                        std::span<const std::uint16_t> values);

// Whether a text is written with the NUL that ends it.
enum class NulByte { kOmit, kWrite };
// Text i at target i. Lists of different or zero length write nothing.
void WriteGameStrings(const GameAddresses& addresses, const Data::Array<std::string>& texts, NulByte nul);
void WriteGameStrings(const DataOffsets& offsets, const Data::Array<std::string>& texts, NulByte nul);

// A text or a byte script written over game bytes at a data-block offset,
// without a terminator: its bytes (Shift-JIS as compiled) must be exactly as
// many as the site holds, so that it never reaches the bytes behind the site.
constexpr bool TextFitsSite(std::string_view text, std::uint32_t siteLength) { return text.size() == siteLength; }
constexpr bool TextFitsSite(std::span<const std::uint8_t> bytes, std::uint32_t siteLength) {
    return bytes.size() == siteLength;
}
class SiteText {
public:
    // A text of another length than its site's is not a constant expression.
    consteval SiteText(std::uint32_t offset, std::uint32_t siteLength, std::string_view text)
        : offset_(offset), text_(text) {
        if (!TextFitsSite(text, siteLength)) throw "text length differs from its site's";
    }
    // The same for script bytes; they must outlive the site text.
    consteval SiteText(std::uint32_t offset, std::uint32_t siteLength, std::span<const std::uint8_t> bytes)
        : offset_(offset), bytes_(bytes) {
        if (!TextFitsSite(bytes, siteLength)) throw "script length differs from its site's";
    }
    constexpr DataOffset Offset() const { return offset_; }
    // Empty for script bytes.
    constexpr std::string_view Text() const { return text_; }
    // Empty for a text.
    constexpr std::span<const std::uint8_t> Bytes() const { return bytes_; }

private:
    DataOffset offset_;
    std::string_view text_;
    std::span<const std::uint8_t> bytes_;
};
// Each text's (or script's) bytes at its offset, in order.
void WriteSiteTexts(std::span<const SiteText> texts);
// The same check for a text written without a NUL over a byte field of a
// record in the game: exactly as many bytes as the field holds.
template <std::size_t N>
class FieldText {
public:
    consteval FieldText(std::string_view text) : text_(text) {
        if (!TextFitsSite(text, N)) throw "text length differs from its field's";
    }
    constexpr std::string_view Text() const { return text_; }

private:
    std::string_view text_;
};
// The text's bytes at the field, in one write.
template <std::size_t N>
void WriteFieldText(GameBytesAt<N> field, FieldText<N> text) {
    WriteGameStrings(GameAddresses{field.address}, {std::string(text.Text())}, NulByte::kOmit);
}

// Writes `count` pristine bytes back at a data-block offset (one byte alone,
// more as one run).
void RestoreDataBytes(DataOffset offset, std::uint32_t count);
// fill: `count` script no-ops at the data-block offset; else RestoreDataBytes.
void NopDataBytes(DataOffset offset, std::uint32_t count, bool fill);
// At both data-block offsets: the value saturated to a byte when on, else the
// pristine byte.
void SetOrRestoreDataBytePair(bool on, const std::array<DataOffset, 2>& offsets, int value);

// Pristine bytes at an offset of the resource (the master block, then the
// dungeon blocks); empty when the range does not lie inside the resource or
// no resource is set.
std::vector<std::uint8_t> GetOriginalDataBytes(DataOffset offset, std::uint32_t count);
// The resource's first byte; null while no resource is set.
const std::uint8_t* GetOriginalDataBase();
// The text at a resource offset up to its NUL or the end of the resource.
std::string GetOriginalDataString(DataOffset offset);

}  // namespace game
