#pragma once

// The record framing inside a co-op payload.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hack::VeyraHackNetwork {

// Every record on the wire: a header of the u16 record type and the u32
// little-endian body length L, then L body bytes.
inline constexpr std::size_t kRecordHeaderSize = 6;

// The whole records of a payload, headers included, in order. A tail that is
// not a whole record (a cut header, a length past the end) is dropped unread.
std::vector<std::vector<std::uint8_t>> SplitRecords(const std::vector<std::uint8_t>& payload);

}  // namespace hack::VeyraHackNetwork
