#pragma once

#include <cstdint>
#include <vector>

#include "game/records/data_array.h"

namespace game {

// Stores into game records saturate to the field's width instead of wrapping.
std::uint8_t SaturateToU8(std::int64_t value);
std::uint16_t SaturateToU16(std::int64_t value);
std::uint32_t SaturateToU32(std::int64_t value);

void StoreSaturatedU8(std::uint8_t* buffer, int offset, std::int64_t value);
void StoreSaturatedU16(std::uint8_t* buffer, int offset, std::int64_t value);
void StoreSaturatedU32(std::uint8_t* buffer, int offset, std::int64_t value);

// Little-endian, unaligned.
std::uint16_t ReadU16At(const std::uint8_t* buffer, int offset);
std::uint32_t ReadU32At(const std::uint8_t* buffer, int offset);

void AppendU16LE(std::vector<std::uint8_t>& out, std::uint16_t value);
void AppendU32LE(std::vector<std::uint8_t>& out, std::uint32_t value);

// The saturated value as 1 to 4 bytes (3: the low three bytes of the u32),
// low byte first unless bigEndian; any other size gives an empty array.
Data::Array<std::uint8_t> EncodeValueBytes(std::int64_t value, int size, bool bigEndian);

}  // namespace game
