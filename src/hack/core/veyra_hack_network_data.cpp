/*
 * Splits a payload into whole records and resets the set of shared-data records.
 * NetworkData::Reset clears the message log, then walks Records() and calls each record's Reset,
 * which empties its queues before ResetData runs. The tick, floor and turn hooks here are empty,
 * and ObjConvert answers 0.
 */
#include "hack/core/veyra_hack_network_data.h"

#include <mutex>
#include <utility>

#include "app/util/bytes.h"
#include "hack/core/hack_context.h"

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
    // The subtraction cannot wrap, since end was checked against size before it became at. With 14
    // bytes, a first length of 2 ends at 8; a second length of 1 would end at 15, so one record is
    // returned.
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

void NetworkDataBase::Reset(std::int32_t count) {
    // Set before ResetData so that an override can read the new count.
    peerCount = count;
    ClearQueues();
    ResetData();
}

void NetworkDataBase::OnFloorStart() {}

void NetworkDataBase::OnTick() {}

void NetworkDataBase::OnNewTurn() {}

void NetworkDataBase::ResetData() {}

// The pointer refers to a member of this same object, so a copied set would point into its source.
NetworkData::NetworkData() { attackData.sendItemData = &sendItemData; }

std::vector<NetworkDataBase*> NetworkData::Records() {
    return {&sendItemData, &attackData,  &shareStateData,     &shareIdentifiedData, &shareWSData,
            &sendFloorData, &shareExpData, &shareNedayashiData, &sendMessageData};
}

void NetworkData::Reset(std::int32_t peerCount) {
    Clear();
    for (NetworkDataBase* record : Records()) record->Reset(peerCount);
}

game::WriteBackMask NetworkData::ObjConvert(game::ObjView, game::GameAddress) { return 0; }

void NetworkData::Receive(const std::vector<std::uint8_t>&, std::int32_t) {}

void NetworkData::Send(std::vector<std::uint8_t>&, std::int32_t) {}

void NetworkData::StoreText(std::string text) {
    HackContext& context = TheHackContext();
    std::lock_guard lock(context.networkTextLock);
    context.networkText = std::move(text);
}

}  // namespace hack::VeyraHackNetwork
