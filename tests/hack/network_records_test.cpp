/*
 * Exercises a set of network records in two stages: as bare bytes and queues, then hooked to a
 * simulated game. In the first stage Reset gives the peer count, Push or Receive fills the queues,
 * and Send turns one peer's waiting values into wire bytes. In the second, objects pass through
 * ObjConvert, which empties pots into the send queues and delivers received items and attacks. The
 * turn numbers in the snapshot decide whether a delivery happens, so a test sets them before the
 * pass. Peer key -1 is the server as a client sees it, and keys from 0 up are the clients as the
 * server sees them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/fixed_records.h"
#include "game/records/inventory.h"
#include "game/records/inventory_mirror.h"
#include "game/records/item_data.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/obj_record_alloc.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hack/network_records_fixture.h"
#include "hack/veyra_hack_network_data.h"
#include "support/item_buffer.h"

using namespace hack::VeyraHackNetwork;
using game::ItemData;
using game::ItemRecord;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Keys = std::vector<std::int32_t>;

// Fields other than these two keep the defaults of ItemData. The random id is what tells two items
// of one kind apart, so tests count it up wherever the refusal of duplicates must not interfere.
ItemData Item(std::uint16_t kind, std::uint16_t randomId) {
    ItemData item;
    item.kind = kind;
    item.randomId = randomId;
    return item;
}

// The item's wire form comes first, then level and floor as two little-endian words: level 17 on
// floor 7 ends the body with 17, 0, 7, 0.
Bytes AttackBody(const ItemData& item, std::uint16_t level = 0, std::uint16_t floor = 0) {
    game::AttackItemData attack{item, level, floor};
    Bytes body(game::AttackItemData::kWireSize);
    attack.Encode(body.data());
    return body;
}

using sim::Body;
using sim::Queued;
using sim::Wire;

// Builds the map that Queued returns when the listed keys hold one value apiece: {-1, 0} becomes
// {{-1, 1}, {0, 1}}. Queued leaves out empty queues, so an empty list means that nothing waits for
// anyone.
std::map<std::int32_t, std::size_t> Once(const Keys& keys) {
    std::map<std::int32_t, std::size_t> sizes;
    for (std::int32_t key : keys) sizes[key] = 1;
    return sizes;
}

class NetworkRecords : public ::testing::Test {
protected:
    // The set as a hack with a send pot and an attack pot configures it.
    void Configure(std::int32_t peers, std::int32_t itemMode, std::int32_t attackMode) {
        // Reset drops the queues and messages of the previous case, so one object can serve a
        // whole table. The modes are set afterwards, before the first Push or Receive, because
        // both choose their target queues by mode.
        data.Reset(peers);
        data.sendItemData.enabled = true;
        data.sendItemData.itemId = 411;
        data.sendItemData.mode = itemMode;
        data.attackData.enabled = true;
        data.attackData.itemId = 410;
        data.attackData.mode = attackMode;
    }
    // With no message yet this gives an empty text, so a comparison fails cleanly instead of
    // reading the back of an empty deque.
    std::string LastMessage() {
        const std::deque<std::string> messages = data.Messages();
        return messages.empty() ? "" : messages.back();
    }

    NetworkData data;
};

// Both records are enabled at first, so a record that lands nowhere was turned away by its type,
// its length or the flag of its own record.
TEST_F(NetworkRecords, ReceivedRecordsReachTheEnabledRecordOfTheirTypeOnly) {
    const Bytes item = Body(Item(5, 1));
    struct Case {
        const char* name;
        Bytes record;
        bool itemsEnabled;
        std::size_t received;
    };
    // A header is six bytes, two of type and four of length, so {2, 0, 40, 0} breaks off inside
    // the length. Bytes(39) is framed correctly but is one byte short of an item. Under type 4 a
    // plain item body fails as well, as it lacks the four bytes of level and floor.
    const Case cases[] = {
        {"item record", Wire(2, item), true, 1},
        {"items disabled", Wire(2, item), false, 0},
        {"type 5", Wire(5, item), true, 0},
        {"type 4 with an item body", Wire(4, item), true, 0},
        {"message record", Wire(6, {'a', 0}), true, 0},
        {"one byte", {2}, true, 0},
        {"header cut", {2, 0, 40, 0}, true, 0},
        {"short body", Wire(2, Bytes(39)), true, 0},
    };
    for (const Case& c : cases) {
        Configure(3, SendItemData::kToAll, AttackData::kToAll);
        // Comes after Configure, which switches the record on.
        data.sendItemData.enabled = c.itemsEnabled;
        data.Receive(c.record, 0);
        EXPECT_EQ(data.sendItemData.received.size(), c.received) << c.name;
        EXPECT_TRUE(data.attackData.received.empty()) << c.name;
    }
}

// No Send or Receive has run here, so the role is still unknown and a push serves both
// possibilities: key -1 in case this copy is a client, client keys in case it is the server.
TEST_F(NetworkRecords, PushFillsTheKeysOfEachMode) {
    struct Case {
        const char* name;
        std::int32_t peers;
        std::int32_t itemMode;
        std::int32_t attackMode;
        Keys itemKeys;
        Keys attackKeys;
    };
    // In the ring and in pairs the server hands its own item to client 0 alone. With sides, the
    // server and client 0 stand together, so its attack goes to clients 1 and 2. A count of 0
    // still leaves the server's key, while a negative count fills nothing, not even -1.
    const Case cases[] = {
        {"to all, n = 3", 3, SendItemData::kToAll, AttackData::kToAll, {-1, 0, 1, 2}, {-1, 0, 1, 2}},
        {"to all, n = 0", 0, SendItemData::kToAll, AttackData::kToAll, {-1}, {-1}},
        {"ring and sides", 3, SendItemData::kRing, AttackData::kSides, {-1, 0}, {-1, 1, 2}},
        {"pairs and mode 5", 3, SendItemData::kPairs, AttackData::kSidesToo, {-1, 0}, {-1, 1, 2}},
        {"mode 4", 7, SendItemData::kToAll, AttackData::kToAllToo, {-1, 0, 1, 2, 3, 4, 5, 6},
         {-1, 0, 1, 2, 3, 4, 5, 6}},
        {"negative count", -1, SendItemData::kToAll, AttackData::kToAll, {}, {}},
    };
    for (const Case& c : cases) {
        Configure(c.peers, c.itemMode, c.attackMode);
        data.sendItemData.Push(Item(5, 1));
        data.attackData.Push({Item(5, 1), 0, 0});
        EXPECT_EQ(Queued(data.sendItemData), Once(c.itemKeys)) << c.name;
        EXPECT_EQ(Queued(data.attackData), Once(c.attackKeys)) << c.name;
    }
}

// One value of each record per call, oldest first, from the peer's own key.
TEST_F(NetworkRecords, SendTakesOneValuePerRecordFromThePeersQueue) {
    Configure(3, SendItemData::kToAll, AttackData::kToAll);
    data.sendItemData.Push(Item(5, 1));
    data.sendItemData.Push(Item(6, 2));
    data.attackData.Push({Item(7, 3), 12, 9});

    // The byte already in the buffer must survive: Send appends to what the caller passes and does
    // not clear it.
    Bytes out = {0xAA};
    // Key 1 also shows that this copy is the server. The queue the pushes filled under -1 is
    // dropped by that, which is why the last check finds two items under 0 and 2 and nothing under
    // -1.
    data.Send(out, 1);
    // The item record precedes the attack record, and the second pushed item stays behind for the
    // next call.
    const Bytes expected = [&] {
        Bytes bytes = {0xAA};
        for (const Bytes& part : {Wire(2, Body(Item(5, 1))), Wire(4, AttackBody(Item(7, 3), 12, 9))}) {
            bytes.insert(bytes.end(), part.begin(), part.end());
        }
        return bytes;
    }();
    EXPECT_EQ(out, expected);
    EXPECT_EQ(data.Messages(), (std::deque<std::string>{"アイテムを送りました", "攻撃しました"}));

    out.clear();
    // The attack queue of key 1 is empty by now. A record with nothing waiting adds no bytes, not
    // even an empty header, so the third call leaves the buffer empty.
    data.Send(out, 1);
    EXPECT_EQ(out, Wire(2, Body(Item(6, 2))));
    out.clear();
    data.Send(out, 1);
    EXPECT_TRUE(out.empty());
    // The server's other clients still have theirs.
    EXPECT_EQ(Queued(data.sendItemData), (std::map<std::int32_t, std::size_t>{{0, 2}, {2, 2}}));
}

// Once the transport's keys show the role, keys it never drains are not kept.
TEST_F(NetworkRecords, QueuesOfKeysTheRoleNeverDrainsAreNotKept) {
    Configure(3, SendItemData::kToAll, AttackData::kToAll);
    data.sendItemData.Push(Item(5, 1));
    Bytes out;
    // Key -1 makes this copy a client. The one item under -1 leaves with the call, and its copies
    // under 0, 1 and 2 are discarded, so no queue holds anything afterwards.
    data.Send(out, -1);
    EXPECT_EQ(data.role, PeerRole::kClient);
    EXPECT_TRUE(Queued(data.sendItemData).empty());
    data.sendItemData.Push(Item(5, 2));
    data.attackData.Push({Item(5, 2), 0, 0});
    EXPECT_EQ(Queued(data.sendItemData), Once({-1}));
    EXPECT_EQ(Queued(data.attackData), Once({-1}));

    // No record takes type 99 here, yet the peer key alone is enough to switch the role to server.
    // The item that waited under -1 goes with the old role, so the next push is found under 0, 1
    // and 2 only.
    data.Receive(Wire(99, {}), 1);
    EXPECT_EQ(data.role, PeerRole::kServer);
    data.sendItemData.Push(Item(5, 3));
    EXPECT_EQ(Queued(data.sendItemData), Once({0, 1, 2}));
}

// With three clients the ring runs server, 0, 1, 2 and back to the server: the server passes on
// what comes from 0 and 1 and keeps what comes from 2. Pairs join the server with client 0 and
// client 1 with client 2, so the server merely forwards between the latter two.
TEST_F(NetworkRecords, ReceivedItemsAreStoredOrPassedOnByMode) {
    struct Case {
        const char* name;
        std::int32_t mode;
        std::int32_t peer;
        // -2: stored.
        std::int32_t passedTo;
    };
    // Lies outside the peer keys, which start at -1 for the server, so it cannot be confused with
    // a real target.
    constexpr std::int32_t kStored = -2;
    const Case cases[] = {
        {"to all, from the server", SendItemData::kToAll, -1, kStored},
        {"to all, from a client", SendItemData::kToAll, 1, kStored},
        {"ring, from the server", SendItemData::kRing, -1, kStored},
        {"ring, from client 0", SendItemData::kRing, 0, 1},
        {"ring, from client 1", SendItemData::kRing, 1, 2},
        {"ring, from the last client", SendItemData::kRing, 2, kStored},
        {"pairs, from client 0", SendItemData::kPairs, 0, kStored},
        {"pairs, from client 1", SendItemData::kPairs, 1, 2},
        {"pairs, from client 2", SendItemData::kPairs, 2, 1},
    };
    // Counts on across the cases because Reset keeps the last received item. With a fixed id the
    // second case would already be refused as a duplicate.
    std::uint16_t id = 0;
    for (const Case& c : cases) {
        Configure(3, c.mode, AttackData::kToAll);
        data.Receive(Wire(2, Body(Item(5, ++id))), c.peer);
        if (c.passedTo == kStored) {
            EXPECT_EQ(data.sendItemData.received.size(), 1u) << c.name;
            EXPECT_TRUE(Queued(data.sendItemData).empty()) << c.name;
            EXPECT_EQ(LastMessage(), "アイテムを受け取りました") << c.name;
        } else {
            EXPECT_TRUE(data.sendItemData.received.empty()) << c.name;
            EXPECT_EQ(Queued(data.sendItemData), Once({c.passedTo})) << c.name;
            EXPECT_EQ(LastMessage(), "アイテムを受け流します") << c.name;
        }
    }
}

TEST_F(NetworkRecords, DuplicatesBadKindsAndTheWaitingLimitDropItems) {
    Configure(1, SendItemData::kToAll, AttackData::kToAll);
    // Six different items arrive and five may wait. The sixth is dropped with the message for the
    // waiting limit, but it is still remembered as the last item received.
    for (std::uint16_t id = 1; id <= 6; ++id) data.Receive(Wire(2, Body(Item(5, id))), -1);
    EXPECT_EQ(data.sendItemData.received.size(), 5u);
    EXPECT_EQ(LastMessage(), "アイテムを破棄しました(待機数制限)");

    data.sendItemData.received.clear();
    // The waiting list is empty again, so the limit cannot be the cause: item 6 is refused because
    // it equals the last one, although it was never stored.
    data.Receive(Wire(2, Body(Item(5, 6))), -1);
    EXPECT_EQ(LastMessage(), "アイテムを破棄しました(重複？)");
    data.Receive(Wire(2, Body(Item(43, 7))), -1);
    EXPECT_EQ(LastMessage(), "アイテムを破棄しました");
    EXPECT_TRUE(data.sendItemData.received.empty());
    // A reset keeps the last item: its copy is still refused.
    data.Reset(1);
    // The refused item of kind 43 did not replace the remembered one, otherwise item 6 would be
    // accepted here.
    data.Receive(Wire(2, Body(Item(5, 6))), -1);
    EXPECT_TRUE(data.sendItemData.received.empty());
    EXPECT_EQ(LastMessage(), "アイテムを破棄しました(重複？)");
}

// Both loops send one more than the limit, with a new id every time, so that the limit and not the
// duplicate check stops the last one. In the ring, items from client 0 pile up in the queue of
// client 1.
TEST_F(NetworkRecords, PassedOnItemsAndReceivedAttacksAreBounded) {
    Configure(3, SendItemData::kRing, AttackData::kToAll);
    for (std::uint16_t id = 1; id <= SendItemData::kPassOnLimit + 1; ++id) {
        data.Receive(Wire(2, Body(Item(5, id))), 0);
    }
    EXPECT_EQ(data.sendItemData.sendQueues[1].size(), SendItemData::kPassOnLimit);
    EXPECT_EQ(LastMessage(), "アイテムを破棄しました");

    for (std::uint16_t id = 1; id <= AttackData::kWaitingLimit + 1; ++id) {
        data.Receive(Wire(4, AttackBody(Item(5, id))), -1);
    }
    EXPECT_EQ(data.attackData.received.size(), AttackData::kWaitingLimit);
    // The text equals the one for a repeated attack, so the message does not tell the two causes
    // apart; the size of the list does.
    EXPECT_EQ(LastMessage(), "攻撃を無効化しました(重複？)");
}

// The server relays an attack to the other clients it is meant for, never back to its sender. From
// client 3 of 7 that leaves 0, 1, 2, 4, 5 and 6. With sides, the server and client 0 face the
// rest: an attack from client 0 goes to 1 and 2 without touching the server, while one from client
// 2 hits the server and is relayed to 0. A client that gets an attack from the server relays
// nothing.
TEST_F(NetworkRecords, AttacksAreAcceptedAndRelayedByMode) {
    struct Case {
        const char* name;
        std::int32_t mode;
        std::int32_t peers;
        std::int32_t peer;
        bool accepted;
        Keys relayedTo;
    };
    const Case cases[] = {
        {"to all, n = 7, from client 3", AttackData::kToAll, 7, 3, true, {0, 1, 2, 4, 5, 6}},
        {"mode 4 as to all", AttackData::kToAllToo, 7, 3, true, {0, 1, 2, 4, 5, 6}},
        {"to all, from the server", AttackData::kToAll, 7, -1, true, {}},
        {"sides, from client 0", AttackData::kSides, 3, 0, false, {1, 2}},
        {"sides, from client 2", AttackData::kSides, 3, 2, true, {0}},
        {"mode 5 as sides", AttackData::kSidesToo, 3, 0, false, {1, 2}},
        {"sides, from the server", AttackData::kSides, 3, -1, true, {}},
    };
    // A new id per case keeps the check for repeated attacks out of the table; repetition is
    // tested on its own below.
    std::uint16_t id = 100;
    for (const Case& c : cases) {
        Configure(c.peers, SendItemData::kToAll, c.mode);
        data.Receive(Wire(4, AttackBody(Item(5, ++id), 30, 12)), c.peer);
        // Must stop the test on a mismatch, since front() on an empty list is undefined.
        ASSERT_EQ(data.attackData.received.size(), c.accepted ? 1u : 0u) << c.name;
        if (c.accepted) {
            EXPECT_EQ(data.attackData.received.front().senderLevel, 30) << c.name;
            EXPECT_EQ(data.attackData.received.front().senderFloor, 12) << c.name;
        }
        EXPECT_EQ(Queued(data.attackData), Once(c.relayedTo)) << c.name;
    }
    Configure(3, SendItemData::kToAll, AttackData::kToAll);
    data.Receive(Wire(4, AttackBody(Item(5, 1))), -1);
    data.Receive(Wire(4, AttackBody(Item(5, 1))), -1);
    EXPECT_EQ(data.attackData.received.size(), 1u);
    EXPECT_EQ(LastMessage(), "攻撃を無効化しました(重複？)");
    // The new id rules out a duplicate, so what turns this record away is the missing level and
    // floor.
    data.Receive(Wire(4, Body(Item(5, 2))), -1);
    EXPECT_EQ(data.attackData.received.size(), 1u);
}

// --- The hooks against the simulated game, inside a tick.

class NetworkRecordsInGame : public sim::NetworkRecordsGame {
protected:
    // Pot kinds of the synthetic game standing in for the custom pots.
    static constexpr std::uint16_t kSendPot = 390;
    static constexpr std::uint16_t kAttackPot = 410;

    // Sets up a state in which items can be delivered: floor 3 at turn 5 with 2 as the previous
    // turn count is a new turn but not the first of the floor, so a hero pass here does not refill
    // pots.
    NetworkRecordsInGame() {
        // The byte the delivery test varies as the inventory capacity. 20 leaves room; 0 there
        // makes the inventory count as full.
        game.Mem().Set(game::GameValueAt<std::uint8_t>(*game::ResolveDataOffset(game::DataOffset{0xCE6F3})), 20);
        data.Reset(1);
        data.sendItemData.enabled = true;
        data.sendItemData.itemId = kSendPot;
        data.attackData.enabled = true;
        data.attackData.itemId = kAttackPot;
        // Stands in for the effect of an attack: it records what is handed over, so tests can
        // count applications and check their order.
        data.attackData.attackCheck = [this](const game::AttackItemData& attack) { applied.push_back(attack); };
        AtTurn(3, 5, 2);
    }
    // Delivery of received items hangs on the pass of this object type. The record is otherwise
    // zero and has no address, as the delivery writes to game memory itself and not through this
    // buffer.
    game::WriteBackMask PassInventoryPoint() {
        game::ObjRecordBuffer point{};
        point[0] = game::ObjType::kInventoryPoint;
        return Pass(point);
    }
    // An entry holds the address of an item record, and 0 marks a free row.
    std::uint32_t InventoryEntry(std::uint32_t row) {
        return game.Mem().Get(game.Record(game::ObjTable::kHeroInventoryRecord) +
                              game::HeroInventoryRecord::kItems[row]);
    }

    std::vector<game::AttackItemData> applied;
};

// A sent item goes through the wire into the other copy's inventory.
TEST_F(NetworkRecordsInGame, AnItemInTheSendPotReachesThePeersInventory) {
    const game::GameAddress stays = game.Item(310).Kind(5).Number(1).Address();
    // Equals the current floor 3, so the canAddItem rule below answers no for this item and it
    // stays in the pot.
    game.Mem().Set(stays + ItemRecord::kRememberedPosition, 3);
    const game::GameAddress leaves = game.Item(311).Kind(5).Number(4).Seals({}).Address();
    const game::GameAddress potAddress = game.Item(300).Kind(kSendPot).Number(3).Contents({stays, leaves})
                                             .InInventory(0).Address();
    data.sendItemData.canAddItem = [](game::ConstObjView item) {
        return item[ItemRecord::kRememberedPosition] != game::TheGameSnapshot().currentFloor;
    };
    game::ReadInventoryMirror();
    game::ObjRecordBuffer pot = Record(potAddress);
    game.ClearWriteLog();

    // The changes to the pot are made in the buffer, and the returned mask asks the caller to
    // write it back whole. The record of the sent item is freed in game memory during the pass,
    // which is why it is read from there below.
    EXPECT_EQ(Pass(pot, potAddress), game::WriteBack::kWholeRecord);

    // The item left the pot and the game: its record is free.
    const game::ObjRecordBuffer freed = Record(leaves);
    EXPECT_EQ(game::ConstObjView(freed)[ItemRecord::kTypeWord], 0xFFFF);
    EXPECT_EQ(game::ConstObjView(freed)[ItemRecord::kKind], 566);
    const game::ConstObjView potView(pot);
    // Slot 0 keeps the item that was refused, slot 1 is emptied, and the pot gains a place: its
    // number goes from 3 to 4 and one item remains counted.
    EXPECT_EQ(potView[ItemRecord::kPotContents[0]], stays.Value());
    EXPECT_EQ(potView[ItemRecord::kPotContents[1]], 0u);
    EXPECT_EQ(potView[ItemRecord::kPotCount], 1);
    EXPECT_EQ(game::GetItemNumber(potView), 4);
    EXPECT_NE(LastMessage().find(" を送ります"), std::string::npos);
    ASSERT_EQ(data.sendItemData.sendQueues[0].size(), 1u);
    // A copy, because Send takes the value out of the queue and the expected record is built from
    // it later.
    const ItemData sent = data.sendItemData.sendQueues[0].front();

    // The stamped item never leaves.
    EXPECT_EQ(Pass(pot, potAddress), 0u);
    EXPECT_EQ(data.sendItemData.sendQueues[0].size(), 1u);

    Bytes out;
    data.Send(out, 0);
    // Plays the other copy of the program, while both share the one simulated game. What was
    // queued for client 0 is received under -1, the key by which a client knows the server.
    NetworkData peer;
    peer.Reset(1);
    peer.sendItemData.enabled = true;
    peer.sendItemData.itemId = kSendPot;
    // Runs when the item is added: the weapon leaves with number 4 and arrives with 2.
    peer.sendItemData.addHaveItemChange = [](game::ObjView item) { game::LowerWeaponNumber(item, 2); };
    peer.Receive(out, -1);
    ASSERT_EQ(peer.sendItemData.received.size(), 1u);

    // Turn 6 after 5 counts as a new turn, without which the item would go on waiting.
    AtTurn(3, 6, 5);
    game.ClearWriteLog();
    game::ObjRecordBuffer point{};
    point[0] = game::ObjType::kInventoryPoint;
    EXPECT_EQ(peer.ObjConvert(game::ObjView(point), {}), 0u);
    EXPECT_TRUE(peer.sendItemData.received.empty());

    // The new record, byte for byte what the item makes, and its entry.
    const std::uint32_t added = InventoryEntry(1);
    ASSERT_NE(added, 0u);
    // Repeats the making of the record step by step: a freshly allocated free record, the sent
    // values, the lowered number, the current floor as stamp, then the kind stamp. Comparing all
    // bytes also catches a field that is left over or forgotten.
    game::ObjRecordBuffer expected{};
    game::AllocFreeObjRecord(game::ObjView(expected));
    ASSERT_TRUE(sent.WriteTo(game::ObjView(expected)));
    game::ObjView(expected).Set(ItemRecord::kNumber, 2);
    game::ObjView(expected).Set(ItemRecord::kRememberedPosition, 3);
    game::StampItemKind(game::ObjView(expected), game::KindStamp::kFirst);
    EXPECT_EQ(Record(game::GameAddress{added}), expected);
    const auto writes = Writes();
    // One write for the whole record and one for the inventory entry, in that order, so the entry
    // does not point to a record that is still unfilled.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].first, added);
    EXPECT_EQ(writes[0].second, Bytes(expected.begin(), expected.end()));
    EXPECT_EQ(peer.Messages().back().rfind("アイテム欄に ", 0), 0u);
}

// A pot of size ten: its last slot is searched too.
TEST_F(NetworkRecordsInGame, TheSendPotsLastSlotIsSent) {
    const game::GameAddress last = game.Item(311).Kind(5).Number(4).Seals({}).Address();
    // Nine free places and one held item make the size of ten asserted below. The item sits behind
    // nine empty slots, so a search that ends at the first gap, or after as many slots as the pot
    // count says, would miss it.
    const game::GameAddress potAddress =
        game.Item(300).Kind(kSendPot).Number(9).Contents({{}, {}, {}, {}, {}, {}, {}, {}, {}, last})
            .Set(ItemRecord::kPotCount, 1).InInventory(0).Address();
    game::ReadInventoryMirror();
    game::ObjRecordBuffer pot = Record(potAddress);
    ASSERT_EQ(game::GetTsuboTotalSize(game::ConstObjView(pot)), 10);

    EXPECT_EQ(Pass(pot, potAddress), game::WriteBack::kWholeRecord);
    ASSERT_EQ(data.sendItemData.sendQueues[0].size(), 1u);
    EXPECT_EQ(data.sendItemData.sendQueues[0].front().kind, 5);
    EXPECT_EQ(game::ConstObjView(Record(last))[ItemRecord::kTypeWord], 0xFFFF);
    EXPECT_EQ(game::ConstObjView(pot)[ItemRecord::kPotCount], 0);
}

// Every case after the first changes one condition of a successful delivery. Of two waiting items
// one is delivered per turn, so one is left. A held-back delivery keeps both, whereas a refused
// kind is taken off the list without a write to the game.
TEST_F(NetworkRecordsInGame, DeliveryWaitsForANewTurnRoomAndARunningAdventure) {
    struct Case {
        const char* name;
        std::uint16_t turns;
        std::uint16_t previous;
        std::uint32_t totalTurns;
        std::uint8_t capacity;
        bool refused;
        std::size_t left;
        const char* message;
        std::size_t writes;
    };
    const Case cases[] = {
        {"delivered", 6, 5, 100, 20, false, 1, "アイテム欄に ", 2},
        {"same turn", 5, 5, 100, 20, false, 2, "", 0},
        {"adventure over", 6, 5, 0, 20, false, 2, "", 0},
        {"inventory full", 6, 5, 100, 0, false, 2, "アイテム欄に空きがありません", 0},
        {"refused kind", 6, 5, 100, 20, true, 1, "", 0},
    };
    for (const Case& c : cases) {
        data.Reset(1);
        data.sendItemData.received = {Item(5, 1), Item(6, 2)};
        data.sendItemData.isRemoveItem = [&c](std::uint16_t) { return c.refused; };
        AtTurn(3, c.turns, c.previous);
        // Has to follow AtTurn, which sets the total to 100 and would undo the 0 of the case where
        // the adventure is over.
        game::TheGameSnapshot().totalTurns = c.totalTurns;
        game.Mem().Set(game::GameValueAt<std::uint8_t>(*game::ResolveDataOffset(game::DataOffset{0xCE6F3})),
                       c.capacity);
        game.ClearWriteLog();
        PassInventoryPoint();
        EXPECT_EQ(data.sendItemData.received.size(), c.left) << c.name;
        // rfind with position 0 matches only at the very start, so this checks a prefix; the rest
        // of the message names the item.
        EXPECT_EQ(LastMessage().rfind(c.message, 0), 0u) << c.name << ": " << LastMessage();
        EXPECT_EQ(Writes().size(), c.writes) << c.name;
        if (c.refused) {
            EXPECT_NE(LastMessage().find(" は受け取れません"), std::string::npos) << c.name;
        }
    }
}

// At the first turn of a floor from floor 2 on, a hero without pot gets one
// queued with three free places; a waiting send pot is not doubled.
TEST_F(NetworkRecordsInGame, PotsAreRefilledAtTheFirstTurnOfAFloor) {
    struct Case {
        const char* name;
        std::uint16_t floor;
        std::uint16_t turns;
        bool potHeld;
        bool potWaiting;
        std::vector<std::uint16_t> queued;
    };
    // In the last case the result looks like that of floor 2, but the send pot was there before
    // and only the attack pot is added.
    const Case cases[] = {
        {"floor 2", 2, 1, false, false, {kSendPot, kAttackPot}},
        {"floor 1", 1, 1, false, false, {}},
        {"turn 2", 2, 2, false, false, {}},
        {"pots held", 2, 1, true, false, {}},
        {"send pot waiting", 2, 1, false, true, {kSendPot, kAttackPot}},
    };
    for (const Case& c : cases) {
        data.Reset(1);
        if (c.potWaiting) {
            // Built exactly like a refilled pot, with number 3 and id 0xFFFF, so that the checks
            // in the loop below hold for it too.
            ItemData waiting = Item(kSendPot, 0xFFFF);
            waiting.number = 3;
            data.sendItemData.received = {waiting};
        }
        if (c.potHeld) {
            game.Item(300).Kind(kSendPot).InInventory(0);
            game.Item(301).Kind(kAttackPot).InInventory(1);
        } else {
            // The simulated game lives through the whole table, so the rows filled by the case
            // with held pots must be emptied for the next one.
            game.Mem().Set(game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kItems[0], 0);
            game.Mem().Set(game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kItems[1], 0);
        }
        // The rows have just changed in game memory, so the mirror is read again before the hero
        // pass looks for pots.
        game::ReadInventoryMirror();
        AtTurn(c.floor, c.turns, 0);
        PassHero();
        std::vector<std::uint16_t> kinds;
        for (const ItemData& item : data.sendItemData.received) {
            kinds.push_back(item.kind);
            EXPECT_EQ(item.number, 3) << c.name;
            EXPECT_EQ(item.randomId, 0xFFFF) << c.name;
        }
        EXPECT_EQ(kinds, c.queued) << c.name;
    }
}

// +498 holds the floor an item was stamped on.
TEST_F(NetworkRecordsInGame, FloorStampsFollowArrivalAndFloorStart) {
    struct Case {
        const char* name;
        bool changedKind;
        std::uint16_t stamp;
        std::uint8_t place;
        std::uint16_t turns;
        std::uint16_t expected;
        game::WriteBackMask mask;
    };
    // Place bytes 0x50 and 0x48 both contain 0x40, which protects a stamp from being cleared. At
    // turn 1 such an item gets the current floor: stamp 0 becomes 3 and the mask asks for a
    // write-back. A stamp that is already 3 needs none, so the mask stays 0.
    const Case cases[] = {
        {"changed item loses its stamp", true, 3, 0, 5, 0, 1},
        {"unchanged item keeps it", false, 3, 0, 5, 3, 0},
        {"bit 0x40 keeps it", true, 2, 0x50, 5, 2, 0},
        {"bit 0x40 at floor start is stamped", false, 0, 0x48, 1, 3, 1},
        {"already stamped at floor start", false, 3, 0x50, 1, 3, 0},
    };
    for (const Case& c : cases) {
        // Current and previous turns are equal, so the stamps are shown not to depend on a new
        // turn.
        AtTurn(3, c.turns, c.turns);
        game::ObjRecordBuffer record = sim::ItemBuffer(5, 0, c.place);
        const game::ObjView item(record);
        // An item whose kind stamp was never set counts as changed, so leaving this step out is
        // how a case produces one.
        if (!c.changedKind) game::StampItemKind(item, game::KindStamp::kFirst);
        item.Set(ItemRecord::kRememberedPosition, c.stamp);
        EXPECT_EQ(Pass(record), c.mask) << c.name;
        EXPECT_EQ(item[ItemRecord::kRememberedPosition], c.expected) << c.name;
    }
}

TEST_F(NetworkRecordsInGame, TheAttackPotSendsWithLevelAndFloorAndAttacksApplyOnePerTurn) {
    const game::GameAddress thrown = game.Item(310).Kind(5).Address();
    // The first slot is empty on purpose: the thrown item is found in the second.
    const game::GameAddress potAddress = game.Item(300).Kind(kAttackPot).Number(2).Contents({{}, thrown}).Address();
    game::TheGameSnapshot().hero.level = 17;
    AtTurn(7, 8, 7);
    game::ObjRecordBuffer pot = Record(potAddress);
    EXPECT_EQ(Pass(pot, potAddress), game::WriteBack::kWholeRecord);
    ASSERT_EQ(data.attackData.sendQueues[-1].size(), 1u);
    Bytes out;
    data.Send(out, -1);
    ASSERT_EQ(out.size(), 6u + 44u);
    // Level 17 and floor 7 come from the snapshot at the time of the pass, not from the item.
    EXPECT_EQ(Bytes(out.end() - 4, out.end()), (Bytes{17, 0, 7, 0}));
    EXPECT_EQ(game::ConstObjView(pot)[ItemRecord::kPotCount], 1);

    // Two attacks wait through three passes. Turn 8 after 7 applies the first, 8 after 8 is no new
    // turn and applies nothing, and 9 after 8 applies the second.
    data.attackData.received = {{Item(5, 1), 1, 1}, {Item(6, 2), 1, 1}};
    PassHero();
    AtTurn(7, 8, 8);
    PassHero();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].item.kind, 5);
    AtTurn(7, 9, 8);
    PassHero();
    EXPECT_EQ(applied.size(), 2u);
}

}  // namespace
