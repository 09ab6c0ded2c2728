#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "game/records/data_array.h"

namespace game {

// The widths of the game's fields: 1, 2 or 4 bytes, unsigned or signed.
template <typename T>
concept GameScalar = std::same_as<T, std::uint8_t> || std::same_as<T, std::uint16_t> ||
                     std::same_as<T, std::uint32_t> || std::same_as<T, std::int8_t> ||
                     std::same_as<T, std::int16_t> || std::same_as<T, std::int32_t>;

namespace detail {

template <typename U>
constexpr U Saturate(std::int64_t value, std::int64_t high, std::int64_t low) {
    if (value > high) return static_cast<U>(high);
    if (value < low) return 0;
    return static_cast<U>(value);
}

}  // namespace detail

// Stores into game records saturate to the field's width instead of wrapping.
constexpr std::uint8_t SaturateToU8(std::int64_t value) { return detail::Saturate<std::uint8_t>(value, 0xFF, -0x80); }
constexpr std::uint16_t SaturateToU16(std::int64_t value) {
    return detail::Saturate<std::uint16_t>(value, 0xFFFF, -0x8000);
}
constexpr std::uint32_t SaturateToU32(std::int64_t value) {
    return detail::Saturate<std::uint32_t>(value, 0xFFFFFFFFLL, -0x80000000LL);
}
// x truncated toward zero, stopping at the ends of the int range; NaN gives 0.
int TruncateToInt(double x);

// The saturation rule of T's width (signed fields follow the same rules:
// their accepted range lies inside it).
template <GameScalar T>
std::uint32_t SaturateToWidthOf(std::int64_t value) {
    if constexpr (sizeof(T) == 1) return SaturateToU8(value);
    else if constexpr (sizeof(T) == 2) return SaturateToU16(value);
    else return SaturateToU32(value);
}

// A T at `at`, little-endian, any alignment.
template <GameScalar T>
T LoadLE(const std::uint8_t* at) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<std::uint32_t>(at[i]) << (8 * i);
    using Unsigned = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<Unsigned>(bits));
}

// `value` saturated to T's width, stored little-endian at `at`.
template <GameScalar T>
void StoreSaturatedLE(std::uint8_t* at, std::int64_t value) {
    const std::uint32_t bits = SaturateToWidthOf<T>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

void StoreSaturatedU8(std::uint8_t* buffer, int offset, std::int64_t value);
void StoreSaturatedU16(std::uint8_t* buffer, int offset, std::int64_t value);
void StoreSaturatedU32(std::uint8_t* buffer, int offset, std::int64_t value);

// Little-endian, unaligned.
std::uint16_t ReadU16At(const std::uint8_t* buffer, int offset);
std::uint32_t ReadU32At(const std::uint8_t* buffer, int offset);

void AppendU16LE(std::vector<std::uint8_t>& out, std::uint16_t value);
void AppendU32LE(std::vector<std::uint8_t>& out, std::uint32_t value);

enum class ByteOrder { kLittleEndian, kBigEndian };

// The saturated value as 1 to 4 bytes (3: the low three bytes of the u32),
// in the given byte order; any other size gives an empty array.
Data::Array<std::uint8_t> EncodeValueBytes(std::int64_t value, int size, ByteOrder order);

}  // namespace game
