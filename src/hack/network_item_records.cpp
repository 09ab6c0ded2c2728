// The item and attack records' per-tick hooks: the send pot and the attack
// pot in this game, the items and attacks that arrived from the peers.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/obj_record_alloc.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/obj_table_copy.h"
#include "hack/floor_queries.h"
#include "hack/veyra_hack_network_data.h"

namespace hack::VeyraHackNetwork {

namespace {

using game::ItemRecord;
using game::ObjView;

// A deleted pot content becomes an empty gitan pile on a free record.
constexpr game::FreedPotContent kDeleted{
    .kind = 566, .number = game::FreedContentNumber::kZero, .write = game::FreedContentWrite::kWholeRecord};
// A refilled pot arrives with three free places.
constexpr std::int32_t kRefillPlaces = 3;
// The refill test uses >=, so floor 1 gets no refill pot and floor 2 is the first that can.
constexpr std::uint16_t kFirstRefillFloor = 2;
// +96 bit: the item was on this floor when it started.
constexpr std::uint8_t kPlaceBit40 = 0x40;

// Both tests are needed: the hooks run per tick, and floorTurns alone could still be 1 on several
// ticks of the same turn.
bool AtFirstTurnOfFloor() { return TurnCounterChanged() && game::TheGameSnapshot().floorTurns == 1; }

// The refill pot: the kind with three free places, made up here.
game::ItemData RefillPot(std::uint16_t kind) {
    // The number field of a pot holds its free places, so the result is an empty pot that takes
    // three items. WriteTo turns it into a game record later, in ObjConvertHaveItem.
    game::ItemData pot;
    pot.kind = kind;
    pot.number = kRefillPlaces;
    pot.randomId = game::ItemData::kNoRandomId;
    return pot;
}

// A kind of 0 turns refills off. Otherwise the pot is due on the first turn of floor 2 or later,
// and only while the inventory holds none of that kind, so a pot still carried is not doubled.
bool RefillDue(std::uint16_t potKind) {
    return potKind != 0 && AtFirstTurnOfFloor() && game::TheGameSnapshot().currentFloor >= kFirstRefillFloor &&
           !game::HasInventoryItemOfKind(potKind);
}

}  // namespace

// --- Items.

game::WriteBackMask SendItemData::ObjConvertVeyra(ObjView, game::GameAddress) {
    if (!RefillDue(itemId)) return 0;
    // A pot already waiting in the queue counts as the refill. Without this test a full inventory
    // would let another one pile up on each new floor.
    if (std::ranges::any_of(received, [this](const game::ItemData& item) { return item.kind == itemId; })) return 0;
    // The pot takes the same way as a peer's item: ObjConvertHaveItem moves it from this queue
    // into the inventory.
    received.push_back(RefillPot(itemId));
    Log("送信の壺 を追加します");
    return 0;
}

// Handles at most one waiting item per turn. The item leaves the queue when it is placed, refused
// or unusable; with no free slot or no free record it stays at the front for a later turn. The
// result is 0 on each path because the new record is written here directly and the passed one is
// not changed.
game::WriteBackMask SendItemData::ObjConvertHaveItem(ObjView, game::GameAddress) {
    if (!AdventureRuns() || !TurnCounterChanged() || received.empty()) return 0;
    // A copy, not a reference: the refusal branch pops the queue and still uses the item
    // afterwards.
    const game::ItemData item = received.front();
    game::ObjRecordBuffer buffer{};
    const ObjView record(buffer);
    if (isRemoveItem && isRemoveItem(item.kind)) {
        received.pop_front();
        // Built only for its name; the given name is still taken over.
        game::AllocFreeObjRecord(record);
        static_cast<void>(item.WriteTo(record));
        Log(game::ItemShownName(record) + " は受け取れません");
        return 0;
    }
    const game::GameAddress slot = game::FindFreeInventorySlot();
    if (slot.IsZero()) {
        Log("アイテム欄に空きがありません");
        return 0;
    }
    const game::GameAddress address = game::AllocFreeObjRecord(record);
    if (address.IsZero()) return 0;
    // An item that cannot be written is dropped, since it would otherwise block the items behind
    // it.
    if (!item.WriteTo(record)) {
        received.pop_front();
        Log("アイテムを破棄しました");
        return 0;
    }
    // The callback edits the buffer, so it has to run before WriteObjRecord for its changes to
    // reach the game.
    if (addHaveItemChange) addHaveItemChange(record);
    // ObjConvertItem reads this floor number back as its stamp; 0 there means that no floor is
    // remembered.
    record.Set(ItemRecord::kRememberedPosition, game::TheGameSnapshot().currentFloor);
    game::StampItemKind(record, game::KindStamp::kFirst);
    // The record is written before the slot gets its address, so the inventory does not point at a
    // record that is not filled in yet.
    game::WriteObjRecord(address, record);
    game::WriteGameValue(game::GameValueAt<std::uint32_t>(slot), address.Value());
    received.pop_front();
    Log("アイテム欄に " + game::ItemShownName(record) + " を追加しました");
    return 0;
}

// Does two jobs: it keeps the remembered floor of each item up to date, and for the send pot it
// takes out one fitting content per turn and queues it for the peers.
game::WriteBackMask SendItemData::ObjConvertItem(ObjView record, game::GameAddress address) {
    game::WriteBackMask mask = 0;
    const std::uint16_t stamp = record[ItemRecord::kRememberedPosition];
    const bool bit40 = (record[ItemRecord::kPlaceState] & kPlaceBit40) != 0;
    if (stamp != 0 && !bit40 && game::IsNewOrChangedItem(record, game::KindStamp::kFirst)) {
        record.Set(ItemRecord::kRememberedPosition, 0);
        mask |= game::WriteBack::kWholeRecord;
    }
    if (bit40 && IsFloorStart() &&
        record.Set(ItemRecord::kRememberedPosition, game::TheGameSnapshot().currentFloor)) {
        mask |= game::WriteBack::kWholeRecord;
    }
    // The mask may already ask for a write-back of the floor stamp, so it is returned here instead
    // of 0.
    if (record[ItemRecord::kKind] != itemId || !TurnCounterChanged()) return mask;

    game::ObjRecordBuffer buffer{};
    const ObjView content(buffer);
    game::GameAddress contentAddress;
    const std::optional<std::size_t> i =
        game::FindPotContent(record, content, contentAddress, [this](game::ConstObjView item) {
            // Without a callback every content may be sent.
            return !canAddItem || canAddItem(item);
        });
    if (!i) return mask;
    // The name and the item data are read before TakeOutOfPot, which is handed the content with
    // kDeleted, the empty gitan pile.
    const std::string name = game::ItemShownName(content);
    game::ItemData item;
    item.ReadFrom(content);
    Push(item);
    game::TakeOutOfPot(address, record, *i, content, contentAddress, kDeleted);
    Log(name + " を送ります");
    return mask | game::WriteBack::kWholeRecord;
}

// --- Attacks.

game::WriteBackMask AttackData::ObjConvertVeyra(ObjView, game::GameAddress) {
    // The refill goes into the item record's queue, because attacks have no inventory hook here
    // that could place a pot.
    if (sendItemData != nullptr && RefillDue(itemId)) {
        sendItemData->received.push_back(RefillPot(itemId));
        Log("攻撃の壺 を追加します");
    }
    if (AdventureRuns() && TurnCounterChanged() && !received.empty()) {
        // One attack per turn, copied out before the pop so that it outlives its queue entry. It
        // is used up even when no attackCheck is set.
        const game::AttackItemData attack = received.front();
        received.pop_front();
        if (attackCheck) attackCheck(attack);
    }
    return 0;
}

// The attack pot's counterpart of the item hook: no filter is passed to FindPotContent, and the
// content goes out with the sender's level and floor.
game::WriteBackMask AttackData::ObjConvertItem(ObjView record, game::GameAddress address) {
    if (record[ItemRecord::kKind] != itemId || !TurnCounterChanged()) return 0;
    game::ObjRecordBuffer buffer{};
    const ObjView content(buffer);
    game::GameAddress contentAddress;
    const std::optional<std::size_t> i = game::FindPotContent(record, content, contentAddress);
    if (!i) return 0;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const std::string name = game::ItemShownName(content);
    game::AttackItemData attack;
    attack.item.ReadFrom(content);
    attack.senderLevel = s.hero.level;
    attack.senderFloor = s.currentFloor;
    Push(attack);
    game::TakeOutOfPot(address, record, *i, content, contentAddress, kDeleted);
    Log(name + " で攻撃します");
    return game::WriteBack::kWholeRecord;
}

}  // namespace hack::VeyraHackNetwork
