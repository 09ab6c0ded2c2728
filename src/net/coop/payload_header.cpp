/*
 * Writes the version and hack id in front of a payload and checks them on arrival, in two steps:
 * CheckPayloadHeader first, then CheckPayloadSender.
 */
#include "net/coop/payload_header.h"

#include "game/util/bytes.h"

namespace net {
namespace {

// A payload needs a record's type byte and at least one more behind the header.
constexpr std::size_t kLeastRecordBytes = 2;

}  // namespace

void WritePayloadHeader(std::vector<std::uint8_t>& out, std::uint32_t hackId) {
    game::AppendU16LE(out, kCoopPayloadVersion);
    game::AppendU32LE(out, hackId);
}

PayloadVerdict CheckPayloadHeader(std::span<const std::uint8_t> payload) {
    if (payload.size() < kCoopPayloadHeaderSize) return PayloadVerdict::kTooShort;
    if (game::ReadU16At(payload.data(), 0) != kCoopPayloadVersion) return PayloadVerdict::kOtherVersion;
    return PayloadVerdict::kAccepted;
}

PayloadVerdict CheckPayloadSender(std::span<const std::uint8_t> payload, std::uint32_t hackId) {
    // Reads bytes 2 to 5 without a size test, so CheckPayloadHeader must have accepted the payload
    // before.
    if (game::ReadU32At(payload.data(), 2) != hackId) return PayloadVerdict::kOtherHack;
    // The least accepted size is 6 + 2 = 8; 7 bytes give kNoRecords.
    if (payload.size() < kCoopPayloadHeaderSize + kLeastRecordBytes) return PayloadVerdict::kNoRecords;
    return PayloadVerdict::kAccepted;
}

}  // namespace net
