// The receive side of the co-op records: the bodies that arrive from the
// peers, the values queued for them, and their wire form. Nothing here
// touches the game; the records' per-tick hooks are in network_*_records.cpp.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/util/bytes.h"
#include "game/records/identification.h"
#include "game/records/item_data.h"
#include "game/records/item_record.h"
#include "hack/veyra_hack_network_data.h"

namespace hack::VeyraHackNetwork {

namespace {

using game::ItemData;
using game::ItemRecord;

// Only the kind and the random id count. Two items that differ in number or flags alone are the
// same here.
bool SameItem(const ItemData& a, const ItemData& b) {
    return a.kind == b.kind && a.randomId == b.randomId;
}

}  // namespace

// --- Items.

void SendItemData::Receive(std::span<const std::uint8_t> body, std::int32_t peer) {
    // Decode gets a bare pointer and no length, so a short body must be turned away first.
    if (body.size() < ItemData::kWireSize) return;
    ItemData item;
    item.Decode(body.data());
    if (!item.CheckReceived()) {
        Log("アイテムを破棄しました");
        return;
    }
    // Compares with the last accepted item only: A, A drops the second, while A, B, A lets all
    // three through.
    if (SameItem(item, lastReceived)) {
        Log("アイテムを破棄しました(重複？)");
        return;
    }
    // Set only after both checks, so a rejected item does not replace the one compared with. Items
    // that are merely passed on are remembered as well.
    lastReceived = item;
    switch (mode) {
    // In the ring an item moves one place up. With peerCount 3, one from peer 0 goes to key 1 and
    // one from peer 1 to key 2, while one from peer 2 or from -1 is kept here.
    case kRing:
        if (peer == -1 || peer == peerCount - 1) {
            StoreReceived(item);
        } else {
            PassOn(item, peer + 1);
        }
        return;
    // Peers 1 and 2 swap items, then 3 and 4, and so on: an odd peer passes to the next number, an
    // even one to the number before. Peer 0 and -1 are paired with this side.
    case kPairs:
        if (peer == -1 || peer == 0) {
            StoreReceived(item);
        } else {
            PassOn(item, peer % 2 == 1 ? peer + 1 : peer - 1);
        }
        return;
    default:
        StoreReceived(item);
        return;
    }
}

// In ring and pairs mode an own item goes only to keys -1 and 0, where Receive's routes begin; the
// other modes use the common Push.
void SendItemData::Push(const ItemData& item) {
    if (mode != kRing && mode != kPairs) {
        NetworkRecord::Push(item);
        return;
    }
    QueueTo(-1, item);
    QueueTo(0, item);
}

void SendItemData::Encode(const ItemData& item, std::vector<std::uint8_t>& out) {
    AppendWireForm(item, out);
    Log("アイテムを送りました");
}

void SendItemData::StoreReceived(const ItemData& item) {
    // The limit grows with the number of peers, and the product is formed in 64 bits so that it
    // cannot overflow.
    if (static_cast<std::int64_t>(received.size()) >= std::int64_t{kWaitingPerPeer} * peerCount) {
        Log("アイテムを破棄しました(待機数制限)");
        return;
    }
    received.push_back(item);
    Log("アイテムを受け取りました");
}

// The limit is tested only for a key that drains; for other keys the item goes straight to
// QueueTo.
void SendItemData::PassOn(const ItemData& item, std::int32_t key) {
    if (Drains(key) && SendQueueOf(key).size() >= kPassOnLimit) {
        Log("アイテムを破棄しました");
        return;
    }
    QueueTo(key, item);
    Log("アイテムを受け流します");
}

// --- Attacks.

bool AttackData::SidesMode() const { return mode == kSides || mode == kSidesToo; }

void AttackData::Receive(std::span<const std::uint8_t> body, std::int32_t peer) {
    if (body.size() < game::AttackItemData::kWireSize) return;
    game::AttackItemData attack;
    attack.Decode(body.data());
    if (!attack.item.CheckReceived()) {
        Log("アイテムを破棄しました");
        return;
    }
    // The sender's level and floor are not compared, so the same item with another level still
    // counts as a repeat.
    if (SameItem(attack.item, lastReceived.item)) {
        Log("攻撃を無効化しました(重複？)");
        return;
    }
    lastReceived = attack;
    // What comes from -1 is taken here and not relayed further.
    if (peer == -1) {
        AcceptAttack(attack);
    } else if (SidesMode()) {
        // With sides, an attack from peer 0 is not taken here but relayed to keys 1 and up. One
        // from any other peer is taken here and relayed to key 0 only, so the sender's companions
        // are spared.
        if (peer == 0) {
            for (std::int32_t key = 1; key < peerCount; ++key) Relay(attack, key);
        } else {
            AcceptAttack(attack);
            Relay(attack, 0);
        }
    } else {
        AcceptAttack(attack);
        // Without sides everyone else gets it. Skipping the sender's key keeps the attack from
        // coming back to where it started.
        for (std::int32_t key = 0; key < peerCount; ++key) {
            if (key != peer) Relay(attack, key);
        }
    }
}

// With sides, key 0 is left out: with peerCount 3 an own attack goes to -1, 1 and 2. This matches
// Receive, where peer 0 stands on this side.
void AttackData::Push(const game::AttackItemData& attack) {
    if (!SidesMode()) {
        NetworkRecord::Push(attack);
        return;
    }
    QueueTo(-1, attack);
    for (std::int32_t key = 1; key < peerCount; ++key) QueueTo(key, attack);
}

void AttackData::Encode(const game::AttackItemData& attack, std::vector<std::uint8_t>& out) {
    AppendWireForm(attack, out);
    Log("攻撃しました");
}

void AttackData::AcceptAttack(const game::AttackItemData& attack) {
    // Past the limit a new attack is dropped and the waiting ones keep their places.
    if (received.size() >= kWaitingLimit) {
        Log("攻撃を無効化しました(重複？)");
        return;
    }
    received.push_back(attack);
    Log("攻撃を受けました");
}

void AttackData::Relay(const game::AttackItemData& attack, std::int32_t key) {
    if (Drains(key) && SendQueueOf(key).size() >= kWaitingLimit) return;
    QueueTo(key, attack);
}

// --- Statuses.

void ShareStateData::Encode(const CharaState& state, std::vector<std::uint8_t>& out) {
    game::AppendU16LE(out, state.code);
    game::AppendU16LE(out, state.turns);
    Log("状態異常を送信しました");
}

// Each field is read only when the body reaches it: 2 or 3 bytes give the code alone, and a
// shorter body leaves both at their defaults. The state is queued in each case.
void ShareStateData::Receive(std::span<const std::uint8_t> body, std::int32_t) {
    CharaState state;
    if (body.size() >= sizeof(std::uint16_t)) state.code = game::LoadLE<std::uint16_t>(body.data());
    if (body.size() >= 2 * sizeof(std::uint16_t)) state.turns = game::LoadLE<std::uint16_t>(body.data() + 2);
    QueueReceived(state);
    Log("状態異常を受信しました");
}

// --- Identification.

void ShareIdentifiedData::Encode(const std::vector<std::uint8_t>& flags, std::vector<std::uint8_t>& out) {
    out.insert(out.end(), flags.begin(), flags.end());
}

void ShareIdentifiedData::Receive(std::span<const std::uint8_t> body, std::int32_t) {
    // A short body is ignored; a longer one is cut to the fixed size, so each queued entry has the
    // same length.
    if (body.size() < game::kIdentifiedFlagsSize) return;
    QueueReceived(std::vector<std::uint8_t>(body.begin(), body.begin() + game::kIdentifiedFlagsSize));
}

// --- Weapon and shield.

ItemData PlainEquipment(std::uint16_t kind) {
    ItemData item;
    item.kind = kind;
    item.flags = ItemRecord::kFlagIdentified;
    item.randomId = ItemData::kNoRandomId;
    return item;
}

void ShareWSData::ResetData() {
    // Only the kinds are cleared; the other fields keep their old values, so the kind is what
    // tells whether an entry is set.
    partnerWeapon.kind = 0;
    partnerShield.kind = 0;
    ownWeapon.kind = 0;
    ownShield.kind = 0;
}

void ShareWSData::Encode(const ItemData& item, std::vector<std::uint8_t>& out) { AppendWireForm(item, out); }

void ShareWSData::Receive(std::span<const std::uint8_t> body, std::int32_t) {
    if (body.size() < ItemData::kWireSize) return;
    ItemData item;
    item.Decode(body.data());
    if (item.CheckReceived()) QueueReceived(item);
}

// --- Floors.

void SendFloorData::ResetData() { receivedFloor = 1; }

void SendFloorData::Encode(const std::uint8_t& floor, std::vector<std::uint8_t>& out) { out.push_back(floor); }

void SendFloorData::Receive(std::span<const std::uint8_t> body, std::int32_t) {
    // An empty body keeps the floor received before.
    if (!body.empty()) receivedFloor = body.front();
}

// --- Experience.

void ShareExpData::Encode(const std::uint32_t& experience, std::vector<std::uint8_t>& out) {
    game::AppendU32LE(out, experience);
}

void ShareExpData::Receive(std::span<const std::uint8_t> body, std::int32_t) {
    // A short body counts as 0, which cannot lower the value already waiting.
    const std::uint32_t experience =
        body.size() >= sizeof(std::uint32_t) ? game::LoadLE<std::uint32_t>(body.data()) : 0;
    // The queue never grows past one entry through this method: 500, then 300, then 900 leaves
    // 500, 500 and 900 in turn.
    if (received.empty()) {
        received.push_back(experience);
    } else {
        received.front() = std::max(received.front(), experience);
    }
}

// --- Nedayashi.

void ShareNedayashiData::Encode(const std::uint16_t& value, std::vector<std::uint8_t>& out) {
    game::AppendU16LE(out, value);
}

void ShareNedayashiData::Receive(std::span<const std::uint8_t> body, std::int32_t) {
    // Only the newest value counts.
    received.clear();
    // A short body is stored as 0, which the per-tick hook clears without applying.
    received.push_back(body.size() >= sizeof(std::uint16_t) ? game::LoadLE<std::uint16_t>(body.data()) : 0);
}

// --- Texts.

void SendMessageData::Encode(const std::string& text, std::vector<std::uint8_t>& out) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

void SendMessageData::Receive(std::span<const std::uint8_t> body, std::int32_t peer) {
    // The text ends at the first zero byte, or at the end of the body when there is none, so the
    // terminator that Encode adds is not stored.
    const auto end = std::ranges::find(body, std::uint8_t{0});
    lastTexts[peer].assign(body.begin(), end);
}

}  // namespace hack::VeyraHackNetwork
