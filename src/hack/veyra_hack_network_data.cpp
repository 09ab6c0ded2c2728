// The record set's receive side: the records' common part, the set, and its
// message log. Nothing here touches the game.

#include "hack/veyra_hack_network_data.h"

#include <mutex>
#include <utility>

#include "game/util/bytes.h"

namespace hack::VeyraHackNetwork {

void NetworkDataBase::Reset(std::int32_t count) {
    peerCount = count;
    ClearQueues();
    ResetData();
}

void NetworkDataBase::ResetData() {}

// With peerCount 3 a server keeps keys 0, 1 and 2 and a client only -1. An unknown role or a
// record without an owner keeps every key, since nothing yet tells which will be asked for.
bool NetworkDataBase::Drains(std::int32_t key) const {
    switch (owner != nullptr ? owner->role : PeerRole::kUnknown) {
    case PeerRole::kClient:
        return key == -1;
    case PeerRole::kServer:
        return key >= 0 && key < peerCount;
    case PeerRole::kUnknown:
        break;
    }
    return true;
}

void NetworkDataBase::Log(const std::string& message) const {
    if (owner != nullptr) owner->Log(message);
}

NetworkData::NetworkData() {
    std::size_t at = 0;
    ForEachRecord([&](NetworkDataBase& record) {
        records_[at++] = &record;
        record.owner = this;
    });
    attackData.sendItemData = &sendItemData;
}

void NetworkData::Reset(std::int32_t peerCount) {
    {
        // The lock covers only the log: a record reset that logged a message would take
        // messageLock_ again, and a std::mutex must not be locked twice by one thread.
        std::lock_guard lock(messageLock_);
        Clear();
    }
    for (NetworkDataBase* record : records_) record->Reset(peerCount);
}

void NetworkData::Receive(std::span<const std::uint8_t> record, std::int32_t peer) {
    NoteRole(peer);
    if (record.size() < sizeof(std::uint16_t)) return;
    const std::uint16_t type = game::LoadLE<std::uint16_t>(record.data());
    // A record that has its type but not a whole header is still delivered, with an empty body.
    const std::span<const std::uint8_t> body =
        record.size() < kRecordHeaderSize ? std::span<const std::uint8_t>() : record.subspan(kRecordHeaderSize);
    for (NetworkDataBase* data : records_) {
        if (data->enabled && data->TypeId() == type) data->Receive(body, peer);
    }
}

void NetworkData::Send(std::vector<std::uint8_t>& out, std::int32_t peer) {
    NoteRole(peer);
    for (NetworkDataBase* data : records_) {
        if (data->enabled) data->SendOne(out, peer);
    }
}

void NetworkData::NoteRole(std::int32_t peer) {
    const PeerRole seen = peer < 0 ? PeerRole::kClient : PeerRole::kServer;
    if (role == seen) return;
    // The role is set before the queues are dropped because Drains reads it through the owner. If
    // the first key seen is 0, the copy is a server and values queued for -1 are removed.
    role = seen;
    for (NetworkDataBase* data : records_) data->DropUndrainedQueues();
}

void NetworkData::Log(const std::string& message) {
    std::lock_guard lock(messageLock_);
    AddMessage(message);
}

std::deque<std::string> NetworkData::Messages() {
    std::lock_guard lock(messageLock_);
    return messages;
}

}  // namespace hack::VeyraHackNetwork
