#include "hack/network_record_split.h"

#include "game/util/bytes.h"

namespace hack::VeyraHackNetwork {

namespace {

// The body length follows the u16 record type.
constexpr std::size_t kLengthOffset = 2;

}  // namespace

std::vector<std::vector<std::uint8_t>> SplitRecords(const std::vector<std::uint8_t>& payload) {
    std::vector<std::vector<std::uint8_t>> records;
    // 64-bit sums: a length near 2^32 cannot wrap past the payload's end.
    const std::uint64_t size = payload.size();
    std::uint64_t at = 0;
    while (size - at >= kRecordHeaderSize) {
        const std::uint64_t length = game::LoadLE<std::uint32_t>(payload.data() + at + kLengthOffset);
        const std::uint64_t end = at + kRecordHeaderSize + length;
        if (end > size) break;
        records.emplace_back(payload.begin() + static_cast<std::ptrdiff_t>(at),
                             payload.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
    }
    return records;
}

}  // namespace hack::VeyraHackNetwork
