// Any bytes as a received payload: the header checks, then the record split.
// Byte 0 says whether the running hack's id is the sender's; the rest is the
// payload.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz_check.h"
#include "game/util/bytes.h"
#include "hack/network_record_split.h"
#include "net/coop/payload_header.h"

namespace {

using hack::VeyraHackNetwork::kRecordHeaderSize;
using hack::VeyraHackNetwork::SplitRecords;
using net::kCoopPayloadHeaderSize;
using net::PayloadVerdict;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> payload(data + 1, size - 1);
    const PayloadVerdict header = net::CheckPayloadHeader(payload);
    if (header != PayloadVerdict::kAccepted) {
        FuzzCheck(header == PayloadVerdict::kTooShort || header == PayloadVerdict::kOtherVersion);
        return 0;
    }
    const std::uint32_t senderId = game::ReadU32At(payload.data(), 2);
    const std::uint32_t hackId = (data[0] & 1) != 0 ? senderId : senderId ^ data[0];
    const PayloadVerdict sender = net::CheckPayloadSender(payload, hackId);
    FuzzCheck((sender == PayloadVerdict::kOtherHack) == (hackId != senderId));
    if (sender != PayloadVerdict::kAccepted) return 0;

    // The records are the payload's leading whole records, back to back;
    // what is left cannot hold one more.
    const std::vector<std::uint8_t> body(payload.begin() + kCoopPayloadHeaderSize, payload.end());
    std::size_t at = 0;
    for (const std::vector<std::uint8_t>& record : SplitRecords(body)) {
        FuzzCheck(record.size() >= kRecordHeaderSize && at + record.size() <= body.size());
        FuzzCheck(std::equal(record.begin(), record.end(), body.begin() + static_cast<std::ptrdiff_t>(at)));
        FuzzCheck(game::LoadLE<std::uint32_t>(record.data() + 2) == record.size() - kRecordHeaderSize);
        at += record.size();
    }
    const std::size_t left = body.size() - at;
    FuzzCheck(left < kRecordHeaderSize || game::LoadLE<std::uint32_t>(body.data() + at + 2) > left - kRecordHeaderSize);
    return 0;
}
