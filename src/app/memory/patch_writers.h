#pragma once

// Writers that change the game through the attach record's process handle,
// and reads of the pristine data from the program's data resource.
//
// "Relative" addresses are offsets from the start of the game's data block;
// a relative access does nothing while the block address is 0. Without an
// open process handle nothing is written.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/data_array.h"

namespace game {

// Markers of value lists: leave the target as it is / write its pristine bytes back.
inline constexpr int KeepValue = static_cast<int>(0xEFFFFFFFu);
inline constexpr int RestoreValue = static_cast<int>(0xEFFFFFFEu);

// Equal counts: each value saturated to a byte and written alone at its
// address. One address and several values: all of them as one run there.
// Anything else writes nothing.
void WriteGameBytes(const Data::Array<std::uint32_t>& addresses, const Data::Array<int>& values, bool relative);
void WriteGameByteList(const Data::Array<std::uint32_t>& addresses, const Data::Array<std::uint8_t>& bytes,
                       bool relative);

// At each non-zero data-block offset, value i (value 0 when the list is
// shorter) encoded as `size` bytes (1-4) in one write; KeepValue skips the
// offset, RestoreValue writes its `size` pristine bytes back.
void WriteDataValues(const Data::Array<int>& offsets, const Data::Array<int>& values, int size, bool bigEndian);

// Reads the run of u16 at the address and writes it back in one write with
// every value other than KeepValue replaced (saturated to u16), but only when
// something changes.
void WriteGameShortValues(std::uint32_t address, const Data::Array<int>& values);
// The same with 0xFFFF as keep.
void WriteGameShorts(std::uint32_t address, const std::uint16_t* values, int count);

// Text i at address i, with its terminating NUL when extra is 1 (0: the
// characters only). Lists of different or zero length write nothing.
void WriteGameStrings(const Data::Array<std::uint32_t>& addresses, const Data::Array<std::string>& texts, int extra,
                      bool relative);

// Writes `count` pristine bytes back at a data-block offset (one byte alone,
// more as one run).
void RestoreDataBytes(std::uint32_t offset, std::uint32_t count);
// fill: `count` script no-ops at the data-block offset; else RestoreDataBytes.
void NopDataBytes(std::uint32_t offset, std::uint32_t count, bool fill);
// At both data-block offsets: the value saturated to a byte when on, else the
// pristine byte.
void SetOrRestoreDataBytePair(bool on, const std::array<std::uint32_t, 2>& offsets, int value);

// Pristine bytes at a resource offset; empty when the range does not lie
// inside the resource or no resource is set.
std::vector<std::uint8_t> GetOriginalDataBytes(std::uint32_t offset, std::uint32_t count);
// The resource's first byte; null while no resource is set.
const std::uint8_t* GetOriginalDataBase();
// The text at a resource offset up to its NUL or the end of the resource.
std::string GetOriginalDataString(std::uint32_t offset);

}  // namespace game
