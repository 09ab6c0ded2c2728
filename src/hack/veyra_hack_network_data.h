#pragma once

// The records of cooperative play that every hack owns, one per kind of
// shared data, with the settings the hack configures them with. The records
// start disabled. The co-op thread calls Receive and Send, the tick the
// hooks, both under the hack lock; the message log has a lock of its own.
//
// Each record's receive side (Receive, Send, the queues:
// network_record_receive.cpp) stands apart from its per-tick game hooks
// (network_*_records.cpp, network_record_hooks.cpp), which are not virtual:
// NetworkData runs them record by record as each record's own type. So the
// receive side links without the game and can be fuzzed alone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/memory/game_address.h"
#include "game/util/bytes.h"
#include "game/records/chara_record.h"
#include "game/records/chara_state.h"
#include "game/records/data_array.h"
#include "game/records/item_data.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hack/network_record_split.h"
#include "hack/sub_window_message_control.h"

namespace hack::VeyraHackNetwork {

// The hack's answers that configure the records.
using CanAddItemFunc = std::function<bool(game::ConstObjView item)>;
using IsRemoveItemFunc = std::function<bool(std::uint16_t itemKind)>;
using AddHaveItemChangeFunc = std::function<void(game::ObjView item)>;
using AttackCheckFunc = std::function<void(const game::AttackItemData&)>;
using DefaultItemFunc = std::function<game::ItemData(std::uint32_t)>;
// The hack's own rule for a carrier's kind; true when it changed the record.
using CarrierRuleFunc = bool (*)(game::ObjView carrier);

// Appends the value's wire form (an item or an attack).
template <typename Wire>
void AppendWireForm(const Wire& value, std::vector<std::uint8_t>& out) {
    const std::size_t at = out.size();
    out.resize(at + Wire::kWireSize);
    value.Encode(out.data() + at);
}

// A hero state shared with the peer.
using CharaState = game::CharaState;

// The plain weapon and shield a copy sends with nothing equipped, and the
// hack's default items: identified, +0, made up here.
inline constexpr std::uint16_t kPlainWeaponKind = 2;
inline constexpr std::uint16_t kPlainShieldKind = 46;
game::ItemData PlainEquipment(std::uint16_t kind);

class NetworkData;

// Which peer keys this copy's transport drains: a client only -1, a server
// only its client slots. Learnt from the keys it passes; until then every
// key is kept.
enum class PeerRole : std::uint8_t { kUnknown, kServer, kClient };

// What every record has whatever its value type. Peer keys: -1 the server as
// a client sees it, 0 .. peerCount - 1 the server's clients.
class NetworkDataBase {
public:
    virtual ~NetworkDataBase() = default;

    // Stores the peer count, empties the received queue and removes every
    // send queue, then the record's own reset. The last received value stays.
    void Reset(std::int32_t peerCount);

    // The per-object hooks on the pass's record buffer: the hero, the
    // inventory point (type 86) and every item object. Each answers the
    // write-back bits of what it changed; the base changes nothing. A record
    // hides those it has (NetworkData calls them on the record's own type).
    game::WriteBackMask ObjConvertVeyra(game::ObjView, game::GameAddress) { return 0; }
    game::WriteBackMask ObjConvertHaveItem(game::ObjView, game::GameAddress) { return 0; }
    game::WriteBackMask ObjConvertItem(game::ObjView, game::GameAddress) { return 0; }

    // At floor start, every tick and on a new turn; the base does nothing.
    void OnFloorStart() {}
    void OnTick() {}
    void OnNewTurn() {}

    virtual std::uint16_t TypeId() const = 0;
    // One received body (the record without its header) from the peer.
    virtual void Receive(std::span<const std::uint8_t> body, std::int32_t peer) = 0;
    // Appends one whole record for the peer when a value waits for it; the
    // value leaves its queue.
    virtual void SendOne(std::vector<std::uint8_t>& out, std::int32_t peer) = 0;
    // Drops the send queues of keys the role never drains.
    virtual void DropUndrainedQueues() = 0;

    std::int32_t peerCount = 0;
    // Only an enabled record sends, receives and watches the records.
    bool enabled = false;
    // The set whose message log the record writes to.
    NetworkData* owner = nullptr;

protected:
    virtual void ClearQueues() = 0;
    virtual void ResetData();

    // Whether the transport ever asks for key's queue, by the owner's role.
    bool Drains(std::int32_t key) const;
    void Log(const std::string& message) const;
};

template <typename T, std::uint16_t kType>
class NetworkRecord : public NetworkDataBase {
public:
    using Value = T;
    static constexpr std::uint16_t kTypeId = kType;
    // Most received values of the shared-state records waiting at once.
    static constexpr std::size_t kReceivedLimit = 1000;

    std::uint16_t TypeId() const override { return kType; }
    void Receive(std::span<const std::uint8_t>, std::int32_t) override {}

    // The base rule: every key -1 .. peerCount - 1 (none for a negative count).
    virtual void Push(const T& value) {
        for (std::int32_t key = -1; key < peerCount; ++key) QueueTo(key, value);
    }

    // The peer's queue, created empty on first use.
    std::deque<T>& SendQueueOf(std::int32_t peer) { return sendQueues[peer]; }

    void SendOne(std::vector<std::uint8_t>& out, std::int32_t peer) override {
        const auto queue = sendQueues.find(peer);
        if (queue == sendQueues.end() || queue->second.empty()) return;
        const T value = std::move(queue->second.front());
        queue->second.pop_front();
        game::AppendU16LE(out, kType);
        const std::size_t lengthAt = out.size();
        game::AppendU32LE(out, 0);
        const std::size_t bodyAt = out.size();
        Encode(value, out);
        const std::uint32_t length = static_cast<std::uint32_t>(out.size() - bodyAt);
        game::StoreSaturatedLE<std::uint32_t>(out.data() + lengthAt, length);
    }

    void DropUndrainedQueues() override {
        std::erase_if(sendQueues, [this](const auto& entry) { return !Drains(entry.first); });
    }

    // Oldest first.
    std::deque<T> received;
    std::map<std::int32_t, std::deque<T>> sendQueues;

protected:
    // Appends the body of one value; the base appends nothing.
    virtual void Encode(const T&, std::vector<std::uint8_t>&) {}

    // Appends to key's queue unless the role never drains it.
    void QueueTo(std::int32_t key, const T& value) {
        if (Drains(key)) SendQueueOf(key).push_back(value);
    }

    // Every key -1 .. peerCount - 1 holds the value alone: a peer is always
    // sent the newest state.
    void SendLatest(const T& value) {
        for (std::int32_t key = -1; key < peerCount; ++key) {
            if (!Drains(key)) continue;
            std::deque<T>& queue = SendQueueOf(key);
            queue.clear();
            queue.push_back(value);
        }
    }

    // Appends a received value unless kReceivedLimit wait already: a peer
    // that floods between two turns cannot grow the queue without end.
    void QueueReceived(const T& value) {
        if (received.size() < kReceivedLimit) received.push_back(value);
    }

    void ClearQueues() override {
        received.clear();
        sendQueues.clear();
    }
};

class SendItemData : public NetworkRecord<game::ItemData, 2> {
public:
    // Distribution of the items: every other player, a ring, or pairs.
    enum Mode : std::int32_t { kToAll = 0, kRing = 1, kPairs = 2 };
    // Most items passed on to one peer waiting at once.
    static constexpr std::size_t kPassOnLimit = 64;
    // Received items waiting per peer.
    static constexpr std::size_t kWaitingPerPeer = 5;

    game::WriteBackMask ObjConvertVeyra(game::ObjView record, game::GameAddress address);
    game::WriteBackMask ObjConvertHaveItem(game::ObjView record, game::GameAddress address);
    game::WriteBackMask ObjConvertItem(game::ObjView record, game::GameAddress address);
    void Receive(std::span<const std::uint8_t> body, std::int32_t peer) override;
    // Modes kRing and kPairs: keys -1 and 0 only.
    void Push(const game::ItemData& item) override;

    std::int32_t mode = kToAll;
    // The send pot's item kind.
    std::uint16_t itemId = 0;
    // For the duplicate test; kept over resets.
    game::ItemData lastReceived;
    CanAddItemFunc canAddItem;
    IsRemoveItemFunc isRemoveItem;
    AddHaveItemChangeFunc addHaveItemChange;

protected:
    void Encode(const game::ItemData& item, std::vector<std::uint8_t>& out) override;

private:
    void StoreReceived(const game::ItemData& item);
    void PassOn(const game::ItemData& item, std::int32_t key);
};

class AttackData : public NetworkRecord<game::AttackItemData, 4> {
public:
    // Distribution of the attacks: every other player, or the other side.
    // The hacks also ask for 4 (every other player) and 5 (the other side).
    enum Mode : std::int32_t { kToAll = 0, kSides = 1, kToAllToo = 4, kSidesToo = 5 };
    // Most received attacks waiting at once, and relayed to one peer.
    static constexpr std::size_t kWaitingLimit = 1000;

    game::WriteBackMask ObjConvertVeyra(game::ObjView record, game::GameAddress address);
    game::WriteBackMask ObjConvertItem(game::ObjView record, game::GameAddress address);
    void Receive(std::span<const std::uint8_t> body, std::int32_t peer) override;
    // The sides mode: key -1 and keys 1 .. peerCount - 1.
    void Push(const game::AttackItemData& attack) override;

    std::int32_t mode = kToAll;
    // The attack pot's item kind.
    std::uint16_t itemId = 0;
    game::AttackItemData lastReceived;
    // The item record of the same set, which delivers the refilled pot.
    SendItemData* sendItemData = nullptr;
    AttackCheckFunc attackCheck;

protected:
    void Encode(const game::AttackItemData& attack, std::vector<std::uint8_t>& out) override;

private:
    // kToAll or kSides for any mode.
    bool SidesMode() const;
    void AcceptAttack(const game::AttackItemData& attack);
    void Relay(const game::AttackItemData& attack, std::int32_t key);
};

// A listed status that starts or grows longer on the hero reaches the
// peers' heroes for twice the turns.
class ShareStateData : public NetworkRecord<CharaState, 8> {
public:
    game::WriteBackMask ObjConvertVeyra(game::ObjView record, game::GameAddress address);
    // Four bytes: code and turns; a shorter body reads the missing ones as 0.
    void Receive(std::span<const std::uint8_t> body, std::int32_t peer) override;

    Data::Array<std::uint16_t> stateIds;
    // The hero's status counters (+400 .. +449) after the last turn handled;
    // kept over resets.
    std::array<std::uint8_t, game::CharaRecord::kStatusCounters.kCount * 2> previousStatus{};

protected:
    void Encode(const CharaState& state, std::vector<std::uint8_t>& out) override;

private:
    void SendChangedStates(game::ConstObjView hero);
    game::WriteBackMask ApplyState(game::ObjView hero, const CharaState& state);
};

// The item kinds any player identified become identified for all, from
// floor 3 on.
class ShareIdentifiedData : public NetworkRecord<std::vector<std::uint8_t>, 9> {
public:
    game::WriteBackMask ObjConvertVeyra(game::ObjView record, game::GameAddress address);
    void Receive(std::span<const std::uint8_t> body, std::int32_t peer) override;

    // The vector pushed last; empty on floors 1, 2 and past 9999.
    std::vector<std::uint8_t> lastSent;

protected:
    void Encode(const std::vector<std::uint8_t>& flags, std::vector<std::uint8_t>& out) override;
};

// The weapon and shield the hero has equipped go to the peers; the carrier
// items become copies of the partner's (or the hack's default items).
class ShareWSData : public NetworkRecord<game::ItemData, 10> {
public:
    game::WriteBackMask ObjConvertVeyra(game::ObjView record, game::GameAddress address);
    game::WriteBackMask ObjConvertItem(game::ObjView record, game::GameAddress address);
    void OnFloorStart();
    // An item that fails the received-item checks is dropped silently.
    void Receive(std::span<const std::uint8_t> body, std::int32_t peer) override;

    // Drawn at the start of every adventure; the default items' argument.
    std::uint32_t adventureSeed = 0;
    // The carrier kinds of the shared weapon and shield.
    std::uint16_t weaponItemId = 0;
    std::uint16_t shieldItemId = 0;
    DefaultItemFunc defaultWeapon;
    DefaultItemFunc defaultShield;
    // Applied to what a carrier takes over before it is compared; null: none.
    CarrierRuleFunc carrierRule = nullptr;
    // Kind 0: none yet.
    game::ItemData partnerWeapon;
    game::ItemData partnerShield;
    game::ItemData ownWeapon;
    game::ItemData ownShield;

protected:
    void ResetData() override;
    void Encode(const game::ItemData& item, std::vector<std::uint8_t>& out) override;

private:
    // The values of an item kind's definition that a carrier takes over.
    struct KindValues {
        std::uint16_t kind = 0;
        bool defined = false;
        std::uint16_t baseStrength = 0;
        std::uint16_t ownSeal = 0;
        std::uint16_t word448 = 0;
        std::uint16_t word450 = 0;
    };

    void SendIfChanged(const game::ItemData& item, game::ItemData& last);
    void SendEquipped(game::GameAddress equipped, std::uint16_t carrierKind, std::uint16_t plainKind,
                      game::ItemData& last);
    game::WriteBackMask ApplyToCarrier(game::ObjView record, const game::ItemData& item, KindValues& values);

    // One per carrier, read from the pristine data when the partner's kind changes.
    KindValues weaponValues_;
    KindValues shieldValues_;
};

// Each copy sends its floor; every tick the step byte of the master data
// follows the gap to the floor last received.
class SendFloorData : public NetworkRecord<std::uint8_t, 11> {
public:
    game::WriteBackMask ObjConvertVeyra(game::ObjView record, game::GameAddress address);
    void OnTick();
    void Receive(std::span<const std::uint8_t> body, std::int32_t peer) override;

    // The floor last received from any peer.
    std::uint8_t receivedFloor = 1;

protected:
    void ResetData() override;
    void Encode(const std::uint8_t& floor, std::vector<std::uint8_t>& out) override;
};

// The hero's experience rises to the highest among the players.
class ShareExpData : public NetworkRecord<std::uint32_t, 12> {
public:
    // Most experience taken over from a peer.
    static constexpr std::uint32_t kHighestExperience = 9'999'999;

    game::WriteBackMask ObjConvertVeyra(game::ObjView record, game::GameAddress address);
    void Receive(std::span<const std::uint8_t> body, std::int32_t peer) override;

protected:
    void Encode(const std::uint32_t& experience, std::vector<std::uint8_t>& out) override;
};

// The dungeon state's Nedayashi word (+348) is shared; 0 is neither sent
// nor taken over.
class ShareNedayashiData : public NetworkRecord<std::uint16_t, 13> {
public:
    game::WriteBackMask ObjConvertVeyra(game::ObjView record, game::GameAddress address);
    void Receive(std::span<const std::uint8_t> body, std::int32_t peer) override;

    // The value last taken over; kept over resets.
    std::uint16_t lastApplied = 0;

protected:
    void Encode(const std::uint16_t& value, std::vector<std::uint8_t>& out) override;
};

// A text record no hack enables: the last text of each peer is kept.
class SendMessageData : public NetworkRecord<std::string, 6> {
public:
    void Receive(std::span<const std::uint8_t> body, std::int32_t peer) override;

    std::map<std::int32_t, std::string> lastTexts;

protected:
    void Encode(const std::string& text, std::vector<std::uint8_t>& out) override;
};

// The nine records, in the order they receive and send, and the message log
// shown in the network message window.
class NetworkData : public VeyraHackSubWindowMessageControl {
public:
    NetworkData();
    NetworkData(const NetworkData&) = delete;
    NetworkData& operator=(const NetworkData&) = delete;

    static constexpr std::size_t kRecordCount = 9;

    // Empties the message log, then resets the nine records in order.
    void Reset(std::int32_t peerCount);

    // The enabled records' hooks on one record buffer of the per-object
    // pass (all but the message record): the hero, the inventory point or
    // an item object; any other record reaches none.
    game::WriteBackMask ObjConvert(game::ObjView record, game::GameAddress address);
    // Every record's hook at floor start, every tick and on a new turn, in
    // set order (the message record has none).
    void OnFloorStart();
    void OnTick();
    void OnNewTurn();
    // One received record, header included, to the enabled record of its
    // type; anything else is dropped.
    void Receive(std::span<const std::uint8_t> record, std::int32_t peer);
    // Appends at most one record of each enabled record that has a value
    // waiting for the peer.
    void Send(std::vector<std::uint8_t>& out, std::int32_t peer);

    // The records in set order.
    std::span<NetworkDataBase* const, kRecordCount> Records() const { return records_; }
    // Calls `visit` with each record as its own type, in set order.
    template <typename Visit>
    void ForEachRecord(Visit&& visit) {
        visit(sendItemData);
        visit(attackData);
        visit(shareStateData);
        visit(shareIdentifiedData);
        visit(shareWSData);
        visit(sendFloorData);
        visit(shareExpData);
        visit(shareNedayashiData);
        visit(sendMessageData);
    }

    // Appends a line to the message log (the last ten are kept); any thread.
    void Log(const std::string& message);
    // The log's lines, oldest first.
    std::deque<std::string> Messages();

    PeerRole role = PeerRole::kUnknown;

    SendItemData sendItemData;
    AttackData attackData;
    ShareStateData shareStateData;
    ShareIdentifiedData shareIdentifiedData;
    ShareWSData shareWSData;
    SendFloorData sendFloorData;
    ShareExpData shareExpData;
    ShareNedayashiData shareNedayashiData;
    SendMessageData sendMessageData;

protected:
    // The network message text, under its lock.
    void StoreText(std::string text) override;

private:
    // A key the transport passes tells the copy's role.
    void NoteRole(std::int32_t peer);

    std::array<NetworkDataBase*, kRecordCount> records_;
    // Guards the message log.
    std::mutex messageLock_;
};

}  // namespace hack::VeyraHackNetwork
