// The hack's side of cooperative play: configuring the record set from the
// hack's answers, the hooks that reach it, and the network starting items.

#include <utility>

#include "game/snapshot/game_snapshot.h"
#include "game/records/item_edits.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "hack/veyra_hack.h"

namespace hack {

namespace {

constexpr char kNetworkQuestion[] =
    "Network対応のHackです。\nNetwork機能を使用してプレイして下さい。\n\n"
    "動作がおかしいと感じた場合、直ちにプログラムを終了して下さい。\n"
    "本プログラムを使用する事でいかなる損害が生じても、作者は一切の責任を負いません。";

constexpr std::int32_t kFirstFloor = 1;
constexpr std::int32_t kHighestReceivedPlus = 5;

// One network item: the slot that names its kind, and its flags when given
// at the start of an adventure.
struct NetworkItemSlot {
    NetworkItem item;
    // Asked through a member pointer each time, once by NetworkInit and again when the starting
    // items are given; a kind of 0 means the hack lacks this item and the slot is skipped.
    std::uint16_t (VeyraHack::*kind)() const;
    std::uint8_t startFlags;
};

// In the order they are registered and given.
constexpr NetworkItemSlot kNetworkItems[] = {
    {NetworkItem::kSendPot, &VeyraHack::Network_GetSendItemId, 3},
    {NetworkItem::kAttackPot, &VeyraHack::Network_GetAttackItemId, 3},
    {NetworkItem::kWeaponCarrier, &VeyraHack::Network_GetShareWsWeaponItemId, 0},
    {NetworkItem::kShieldCarrier, &VeyraHack::Network_GetShareWsShieldItemId, 0},
};

// When the configuration enables each record; no rule: never.
struct RecordSwitch {
    std::uint16_t type;
    bool (*enabled)(const VeyraHack& hack);
};

constexpr RecordSwitch kRecordSwitches[] = {
    {VeyraHackNetwork::SendItemData::kTypeId, [](const VeyraHack& h) { return h.Network_GetSendItemId() != 0; }},
    {VeyraHackNetwork::AttackData::kTypeId, [](const VeyraHack& h) { return h.Network_GetAttackItemId() != 0; }},
    {VeyraHackNetwork::ShareStateData::kTypeId,
     [](const VeyraHack& h) { return h.Network_GetShareStateIds().size() != 0; }},
    {VeyraHackNetwork::ShareIdentifiedData::kTypeId, [](const VeyraHack& h) { return h.Network_IsShareIdentified(); }},
    {VeyraHackNetwork::ShareWSData::kTypeId,
     [](const VeyraHack& h) {
         return h.Network_GetShareWsWeaponItemId() != 0 || h.Network_GetShareWsShieldItemId() != 0;
     }},
    {VeyraHackNetwork::SendFloorData::kTypeId, [](const VeyraHack& h) { return h.Network_IsSendFloor(); }},
    {VeyraHackNetwork::ShareExpData::kTypeId, [](const VeyraHack& h) { return h.Network_IsShareExp(); }},
    {VeyraHackNetwork::ShareNedayashiData::kTypeId, [](const VeyraHack& h) { return h.Network_IsShareNedayashi(); }},
    {VeyraHackNetwork::SendMessageData::kTypeId, nullptr},
};

// A hack id of 0 marks a hack without cooperative play. NetworkInit, the floor, tick and turn
// hooks and the starting items test it first, because the driver calls them for such hacks too.
bool IsNetworked(const VeyraHack& hack) { return hack.GetNetworkInfo(NetworkInfo::kHackId) != 0; }

}  // namespace

// The limit applies to weapons and shields alone; for other kinds the condition passed on is
// false. The record is edited in place.
void CapReceivedPlus(game::ObjView item) {
    const std::uint16_t kind = item[game::ItemRecord::kKind];
    game::LowerItemNumberIf(item, game::IsWeaponKind(kind) || game::IsShieldKind(kind), kHighestReceivedPlus);
}

// Answers 0 when set up or when the hack is not networked, and 1 when the player declines; a
// decline comes before the reset, so the record set is left as it was.
int VeyraHack::NetworkInit() {
    if (!IsNetworked(*this)) return 0;
    HackContext& context = TheHackContext();
    if (!context.AskYesNo(kNetworkQuestion, GetHackName())) return 1;

    // The peer count must be stored before values are pushed: with 3 peers the push loops run over
    // keys -1, 0, 1 and 2.
    networkData.Reset(GetNetworkInfo(NetworkInfo::kPeerCount));

    VeyraHackNetwork::SendItemData& send = networkData.sendItemData;
    send.addHaveItemChange = Network_AddHaveItemChange();
    send.isRemoveItem = Network_IsRemoveItem();
    send.canAddItem = Network_CanAddItem();
    send.itemId = Network_GetSendItemId();
    send.mode = Network_GetSendItemMode();

    VeyraHackNetwork::AttackData& attack = networkData.attackData;
    attack.attackCheck = Network_AttackCheck();
    attack.itemId = Network_GetAttackItemId();
    attack.mode = Network_GetAttackItemMode();
    attack.sendItemData = &send;

    networkData.shareStateData.stateIds = Network_GetShareStateIds();

    VeyraHackNetwork::ShareWSData& equipment = networkData.shareWSData;
    equipment.defaultShield = Network_GetShareWsDefaultShieldFunc();
    equipment.defaultWeapon = Network_GetShareWsDefaultWeaponFunc();
    equipment.shieldItemId = Network_GetShareWsShieldItemId();
    equipment.weaponItemId = Network_GetShareWsWeaponItemId();
    equipment.carrierRule = Profile().carrierRule;

    for (const RecordSwitch& row : kRecordSwitches) {
        for (VeyraHackNetwork::NetworkDataBase* record : networkData.Records()) {
            // The assignment also switches off a record whose answer has become 0 or false since
            // an earlier call. The null test must come first, as the message record's row has no
            // function to call.
            if (record->TypeId() == row.type) record->enabled = row.enabled != nullptr && row.enabled(*this);
        }
    }

    for (const NetworkItemSlot& slot : kNetworkItems) {
        const std::uint16_t kind = (this->*slot.kind)();
        // Without a factory no item is registered, though the loop above may already have enabled
        // its record.
        if (kind == 0 || !context.makeNetworkItem) continue;
        AddOriginalItem(context.makeNetworkItem(slot.item), kind, kFirstFloor, kToLastFloor);
    }
    return 0;
}

// The payload may hold several records; each goes to the set with the same peer key, which also
// tells the set whether this copy is client or server. The middle argument is not used.
void VeyraHack::NetworkReceive(const std::vector<std::uint8_t>& payload, std::int32_t, std::int32_t peer) {
    for (const std::vector<std::uint8_t>& record : VeyraHackNetwork::SplitRecords(payload)) {
        networkData.Receive(record, peer);
    }
}

// One call appends at most one value per enabled record, so a longer queue takes several calls to
// empty.
void VeyraHack::NetworkSend(std::vector<std::uint8_t>& out, std::int32_t peer) { networkData.Send(out, peer); }

void VeyraHack::NetworkOnFloorStart() {
    if (IsNetworked(*this)) networkData.OnFloorStart();
}

void VeyraHack::NetworkOnTick() {
    if (IsNetworked(*this)) networkData.OnTick();
}

void VeyraHack::NetworkOnNewTurn() {
    if (IsNetworked(*this)) networkData.OnNewTurn();
}

// Answers 1 on every path, networked or not. Update takes anything but -1 as items given, so it
// raises the starting item counter even when AddHaveItem answers -1, and a nonzero counter keeps
// the items from being given again.
int VeyraHack::NetworkAddHaveItem() {
    if (!IsNetworked(*this)) return 1;
    for (const NetworkItemSlot& slot : kNetworkItems) {
        const std::uint16_t kind = (this->*slot.kind)();
        if (kind == 0) continue;
        // An item that does not fit the inventory is not given.
        game::AddNewItemToInventory(kind, slot.startFlags, 1, game::kNoSealCapacity, {}, 0, 0);
    }
    return 1;
}

// The floor is read when the function is called, not when NetworkInit stores it. An item stamped
// on floor 3 is refused while the current floor is 3 and accepted on floor 4.
VeyraHackNetwork::CanAddItemFunc VeyraHack::Network_CanAddItem() const {
    // The record's +498 holds the floor the item was stamped on.
    return [](game::ConstObjView item) {
        return item[game::ItemRecord::kRememberedPosition] != game::TheGameSnapshot().currentFloor;
    };
}

// The argument, the adventure seed, is ignored, so each adventure gets the same plain weapon.
VeyraHackNetwork::DefaultItemFunc VeyraHack::Network_GetShareWsDefaultWeaponFunc() const {
    return [](std::uint32_t) { return VeyraHackNetwork::PlainEquipment(VeyraHackNetwork::kPlainWeaponKind); };
}

VeyraHackNetwork::DefaultItemFunc VeyraHack::Network_GetShareWsDefaultShieldFunc() const {
    return [](std::uint32_t) { return VeyraHackNetwork::PlainEquipment(VeyraHackNetwork::kPlainShieldKind); };
}

VeyraHackNetwork::AddHaveItemChangeFunc VeyraHackNormalHackBase::Network_AddHaveItemChange() const {
    return CapReceivedPlus;
}

}  // namespace hack
