// Any bytes as a received payload: checked against a running hack's id,
// split into records and handed to a record set with all nine records
// enabled, under every peer key; then the set sends what it queued. Nothing
// of the game is attached.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "hack/veyra_hack_network_data.h"
#include "net/coop/payload_header.h"

namespace {

// The running hack's id the seed payloads carry.
constexpr std::uint32_t kHackId = 0x1025;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::span<const std::uint8_t> payload(data + 2, size - 2);
    if (net::CheckPayloadHeader(payload) != net::PayloadVerdict::kAccepted ||
        net::CheckPayloadSender(payload, kHackId) != net::PayloadVerdict::kAccepted) {
        return 0;
    }
    // The first byte picks the modes and the peer count, the second the peer.
    const std::int32_t peers = data[0] & 0x07;
    const std::int32_t peer = static_cast<std::int32_t>(data[1] % 9) - 1;
    hack::VeyraHackNetwork::NetworkData set;
    set.Reset(peers);
    for (hack::VeyraHackNetwork::NetworkDataBase* record : set.Records()) record->enabled = true;
    set.sendItemData.mode = (data[0] >> 3) % 3;
    set.attackData.mode = (data[0] >> 5) % 6;
    const std::vector<std::uint8_t> records(payload.begin() + net::kCoopPayloadHeaderSize, payload.end());
    for (const std::vector<std::uint8_t>& record : hack::VeyraHackNetwork::SplitRecords(records)) {
        set.Receive(record, peer);
    }
    std::vector<std::uint8_t> out;
    for (std::int32_t key = -1; key < peers; ++key) set.Send(out, key);
    return 0;
}
