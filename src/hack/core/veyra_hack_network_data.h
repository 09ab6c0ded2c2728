#pragma once

// The records of cooperative play that every hack owns, one per kind of
// shared data, with the settings the hack configures them with. The records
// start disabled; their hooks do nothing yet.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/memory/game_address.h"
#include "game/records/data_array.h"
#include "game/records/item_data.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hack/core/sub_window_message_control.h"

namespace hack::VeyraHackNetwork {

// The hack's answers that configure the records.
using CanAddItemFunc = std::function<bool(game::ConstObjView item)>;
using IsRemoveItemFunc = std::function<bool(std::uint16_t itemKind)>;
using AddHaveItemChangeFunc = std::function<void(game::ObjView item)>;
using AttackCheckFunc = std::function<void(const game::AttackItemData&)>;
using DefaultItemFunc = std::function<game::ItemData(std::uint32_t)>;

// Every record on the wire: a header of the u16 record type and the u32
// little-endian body length L, then L body bytes.
inline constexpr std::size_t kRecordHeaderSize = 6;

// The whole records of a payload, headers included, in order. A tail that is
// not a whole record (a cut header, a length past the end) is dropped unread.
std::vector<std::vector<std::uint8_t>> SplitRecords(const std::vector<std::uint8_t>& payload);

// A hero state shared with the peer.
struct CharaState {
    std::uint16_t code = 0;
    std::uint16_t turns = 0;
};

// What every record has whatever its value type. Peer keys: -1 the server as
// a client sees it, 0 .. peerCount - 1 the server's clients.
class NetworkDataBase {
public:
    virtual ~NetworkDataBase() = default;

    // Stores the peer count, empties the received queue and removes every
    // send queue, then the record's own reset.
    void Reset(std::int32_t peerCount);

    // At floor start, every tick and on a new turn; the base does nothing.
    virtual void OnFloorStart();
    virtual void OnTick();
    virtual void OnNewTurn();

    std::int32_t peerCount = 0;
    // Only an enabled record sends, receives and watches the records.
    bool enabled = false;

protected:
    virtual void ClearQueues() = 0;
    virtual void ResetData();
};

template <typename T, std::uint16_t kType>
class NetworkRecord : public NetworkDataBase {
public:
    using Value = T;
    static constexpr std::uint16_t kTypeId = kType;

    // Oldest first.
    std::deque<T> received;
    std::map<std::int32_t, std::deque<T>> sendQueues;

protected:
    void ClearQueues() override {
        received.clear();
        sendQueues.clear();
    }
};

class SendItemData : public NetworkRecord<game::ItemData, 2> {
public:
    std::int32_t mode = 0;
    // The send pot's item kind.
    std::uint16_t itemId = 0;
    CanAddItemFunc canAddItem;
    IsRemoveItemFunc isRemoveItem;
    AddHaveItemChangeFunc addHaveItemChange;
};

class AttackData : public NetworkRecord<game::AttackItemData, 4> {
public:
    std::int32_t mode = 0;
    // The attack pot's item kind.
    std::uint16_t itemId = 0;
    // The item record of the same set.
    SendItemData* sendItemData = nullptr;
    AttackCheckFunc attackCheck;
};

class ShareStateData : public NetworkRecord<CharaState, 8> {
public:
    Data::Array<std::uint16_t> stateIds;
};

class ShareIdentifiedData : public NetworkRecord<std::vector<std::uint8_t>, 9> {};

class ShareWSData : public NetworkRecord<game::ItemData, 10> {
public:
    // The carrier kinds of the shared weapon and shield.
    std::uint16_t weaponItemId = 0;
    std::uint16_t shieldItemId = 0;
    DefaultItemFunc defaultWeapon;
    DefaultItemFunc defaultShield;
};

class SendFloorData : public NetworkRecord<std::uint8_t, 11> {};
class ShareExpData : public NetworkRecord<std::uint32_t, 12> {};
class ShareNedayashiData : public NetworkRecord<std::uint16_t, 13> {};
class SendMessageData : public NetworkRecord<std::string, 6> {};

// The nine records, in the order they receive and send, and the message log
// shown in the network message window.
class NetworkData : public VeyraHackSubWindowMessageControl {
public:
    NetworkData();
    NetworkData(const NetworkData&) = delete;
    NetworkData& operator=(const NetworkData&) = delete;

    // Empties the message log, then resets the nine records in order.
    void Reset(std::int32_t peerCount);

    // The enabled records' hooks on one object record; nothing yet.
    game::WriteBackMask ObjConvert(game::ObjView record, game::GameAddress address);
    // One received record, header included; nothing yet.
    void Receive(const std::vector<std::uint8_t>& record, std::int32_t peer);
    // Appends the records due for the peer; nothing yet.
    void Send(std::vector<std::uint8_t>& out, std::int32_t peer);

    // The records in set order.
    std::vector<NetworkDataBase*> Records();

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
};

}  // namespace hack::VeyraHackNetwork
