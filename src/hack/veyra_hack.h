#pragma once

// A hack: one alternative rule set. The hack driver calls its hooks inside
// the tick while the game is frozen; every hook of the base changes nothing.
//
// Exactly one hack is alive at a time: the context's current hack, created
// for the selected menu entry. A new hack has empty tables and registers
// nothing until Init.

#include <array>
#include <bitset>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/data_array.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/record_field.h"
#include "game/records/tokushu_gousei.h"
#include "game/records/write_back.h"
#include "hack/add_item_system.h"
#include "hack/equip_seal_bonus.h"
#include "hack/hack_context.h"
#include "hack/hack_profile.h"
#include "hack/house_pop_support.h"
#include "hack/item_pop_control.h"
#include "hack/monster_pop_control.h"
#include "hack/monster_status_control.h"
#include "hack/original_item_base.h"
#include "hack/original_trap.h"
#include "hack/trap_pop_control.h"
#include "hack/veyra_hack_network_data.h"

namespace hack {

// The handler of the local HTTP route "/api/hackData" (cooperative play).
class HttpApi;

// Last floor of a registration that lasts to the end of the dungeon.
inline constexpr std::int32_t kToLastFloor = 9999;

// A custom item that takes the place of a game item kind; owns the item.
struct OriginalItemEntry {
    std::unique_ptr<OriginalItemBase> item;
    std::uint16_t itemKind = 0;
    std::int32_t firstFloor = 0;
    std::int32_t lastFloor = 0;
    // Declared by the item's class, or its ActsOnOwnKindOnly as last seen:
    // the pass reads the entries alone for records of other kinds.
    bool ownKindOnly = false;
    // Of the other kinds, the hook may change the hero's record alone.
    bool heroOnly = false;
    // Of the other kinds, the hook may change records of this type alone.
    std::optional<std::uint8_t> recordType;
};

// A custom trap that takes the place of a game trap kind; owns the trap.
struct OriginalTrapSet {
    std::unique_ptr<OriginalTrap> trap;
    std::uint16_t trapKind = 0;
    std::int32_t firstFloor = 0;
    std::int32_t lastFloor = 0;
};

// What GetNetworkInfo is asked.
enum class NetworkInfo : std::int32_t {
    kHackId = 1,     // dungeon type * 4096 + menu index; 0 = not networked
    kPeerCount = 2,  // the peers the records are reset for
};

// The series of floor-start (Cds1), every-tick (Cds2) and new-turn (Cds3)
// hooks, in the order they run; each word names the game table its hooks
// mostly change.
#define VEYRA_CDS_WORDS(X) \
    X(Veyra)               \
    X(Higi)                \
    X(Trap)                \
    X(Item)                \
    X(Map)                 \
    X(Equip)               \
    X(Kairo)               \
    X(MonsterSetting)      \
    X(MonsterStatus)       \
    X(MonsterAttack)       \
    X(Dungeon)             \
    X(House)               \
    X(Text)

class VeyraHack {
public:
    using ObjView = game::ObjView;
    using ObjExtView = game::ObjExtView;
    using GameAddress = game::GameAddress;
    using Mask = game::WriteBackMask;

    // Every member starts at its own initialiser: no kind of storage is
    // assumed zero-filled.
    VeyraHack();
    virtual ~VeyraHack();
    VeyraHack(const VeyraHack&) = delete;
    VeyraHack& operator=(const VeyraHack&) = delete;

    // --- What the hack is and wants. The fixed answers come from its
    // profile; the base's is empty, with the defaults of HackProfile.
    virtual const HackProfile& Profile() const;
    // The hack information window's context menu; the base has no items (0).
    virtual int SubWindowMenu(HackMenuCommand& command);
    virtual bool UseSwitch(HackSwitch n) const;
    // Bits 0, 1, 2 allow the options window's three hero-status repairs.
    virtual std::uint8_t CheckStatusFlags() const;
    virtual std::string GetHackName() const;
    virtual std::string GetVersion() const;
    // True when the hack runs in that dungeon type (the driver runs every
    // hack in dungeon type 1 as well, see hack_in_dungeon.h); the base
    // answers false.
    virtual bool CanPlayDungeon(std::uint8_t dungeonType) const;
    // The run seed chosen at turn 1 of a floor; -1: a random one.
    virtual int GetRandomSeed() const;
    // 0 for anything while the context's OptionShareItem is off, and for
    // anything but the two questions.
    virtual std::int32_t GetNetworkInfo(NetworkInfo what) const;

    // --- Cooperative play, on the co-op thread; the caller holds the
    // context's hack lock.
    // Hands each whole record of the payload to the record set, in order; a
    // tail that is not a whole record is dropped.
    virtual void NetworkReceive(const std::vector<std::uint8_t>& payload, std::int32_t unused, std::int32_t peer);
    // Appends the records due for the peer.
    virtual void NetworkSend(std::vector<std::uint8_t>& out, std::int32_t peer);

    // --- Selection and stop: non-zero from Init or NetworkInit cancels the
    // selection.
    virtual int Init();
    // While networked: asks the player (1 = declined), then configures the
    // record set from the Network_ answers and registers the network items
    // on every floor. Not networked: 0, nothing configured.
    virtual int NetworkInit();
    virtual int Uninit();

    // --- The per-object pass: each answers the write-back bits of what it
    // changed in the record buffers.
    virtual Mask ObjConvertAll(ObjView obj, ObjExtView ext, GameAddress objAddress);
    virtual Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress);
    virtual Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress);
    virtual Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress);
    virtual Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress);
    virtual Mask ObjConvertDungeonState(ObjView obj, GameAddress objAddress);
    virtual Mask ObjConvertHaveItem(ObjView obj, GameAddress objAddress);
    virtual Mask ObjConvertFloorState(ObjView obj, GameAddress objAddress);
    virtual Mask ObjConvertType79(ObjView obj, GameAddress objAddress);
    virtual Mask ObjConvertItemTagged8(ObjView obj, ObjExtView ext, GameAddress objAddress);
    // With switch 11, the hack's own bonuses on the equipment strength that
    // the pass writes into the hero's inventory record on a new turn; the
    // base adds none.
    virtual void AddEquipSetBonus(EquipStrength& strength) const;
    // The pot merge of the synthesis monsters; -1: none.
    virtual int GetTsuboGouseiMode() const;

    // --- The pass itself, inside the tick (veyra_hack_objects.cpp).
    // Kind stamps of the inventory mirror's items; before the pass.
    void StampInventoryItems();
    // Every record of the object table through the hooks, written back by
    // the union of their masks, with the consistency steps around them.
    void UpdateObjects();
    // One record: the fixed work around ObjConvert.
    Mask ObjConvertMain(ObjView obj, ObjExtView ext, GameAddress extAddress, GameAddress objAddress);
    // One record: every hook that applies to it.
    Mask ObjConvert(ObjView obj, ObjExtView ext, GameAddress objAddress);

    // --- The driver's steps, inside the tick while the hack applies
    // (veyra_hack_driver.cpp).
    // One step of the attached game: floor-state copies, UpdateHack, the
    // starting items, the pass, then turn and floor remembered.
    void Update();
    // Floor start when due, the every-tick and new-turn hooks, the monster
    // statuses, the information windows.
    void UpdateHack();
    // The floor-start series: custom definitions, fixed patches, Cds1 hooks
    // and the three pop write-outs.
    void Start();
    void UpdateEveryTick();

    // --- Floor start, every tick, new turn.
    virtual void OnFloorStart();
#define VEYRA_CDS_SLOT(word) virtual void Cds1##word();
    VEYRA_CDS_WORDS(VEYRA_CDS_SLOT)
#undef VEYRA_CDS_SLOT
    // The three Network hooks run the record set's hooks while networked.
    virtual void NetworkOnFloorStart();
    virtual void OnTick();
#define VEYRA_CDS_SLOT(word) virtual void Cds2##word();
    VEYRA_CDS_WORDS(VEYRA_CDS_SLOT)
#undef VEYRA_CDS_SLOT
    virtual void NetworkOnTick();
    virtual void OnNewTurn();
#define VEYRA_CDS_SLOT(word) virtual void Cds3##word();
    VEYRA_CDS_WORDS(VEYRA_CDS_SLOT)
#undef VEYRA_CDS_SLOT
    virtual void NetworkOnNewTurn();

    // --- Filling the tables.
    virtual void SetMonsterPopControlData();
    virtual void SetTrapPopControlData();
    virtual void SetItemPopControlData();
    virtual void SetMonsterHousePopData();
    // Called once when the hack is selected: fills the special-synthesis
    // rows and entries; the base leaves both empty.
    virtual void InitTokushuGouseiTable();
    // Starting items, once per adventure; -1: none.
    virtual int AddHaveItem();
    // While networked: one of each network item into the inventory (pots
    // identified). Always 1.
    virtual int NetworkAddHaveItem();
    // Draws the colour code +497 into the extension record, straight into
    // the game; the same state however often it runs.
    virtual void ChangeColor(ObjView obj, GameAddress objAddress, GameAddress extAddress);
    virtual void ChangeHigi();
    virtual void ChangeShikibetsu();
    virtual SubWindowSize GetSubWindowSize() const;
    // (30, 10) while the hack is networked.
    virtual SubWindowSize GetSubWindow2Size() const;
    // Stores a copy of the status under the key (kind and level), replacing
    // a stored one.
    virtual void ChangeMonsterStatusAll(const game::Monster& key, const game::MonsterStatusAll& status);

    // --- The hack's answers that configure the co-op records.
    virtual int Network_GetSendItemMode() const;
    // The send pot's kind; 0: no item sharing.
    virtual std::uint16_t Network_GetSendItemId() const;
    virtual VeyraHackNetwork::AddHaveItemChangeFunc Network_AddHaveItemChange() const;
    // The base: an item stamped with the current floor (+498) is not added.
    virtual VeyraHackNetwork::CanAddItemFunc Network_CanAddItem() const;
    virtual VeyraHackNetwork::IsRemoveItemFunc Network_IsRemoveItem() const;
    virtual int Network_GetAttackItemMode() const;
    // The attack pot's kind; 0: none.
    virtual std::uint16_t Network_GetAttackItemId() const;
    virtual VeyraHackNetwork::AttackCheckFunc Network_AttackCheck() const;
    virtual Data::Array<std::uint16_t> Network_GetShareStateIds() const;
    virtual bool Network_IsShareIdentified() const;
    virtual std::uint16_t Network_GetShareWsWeaponItemId() const;
    virtual std::uint16_t Network_GetShareWsShieldItemId() const;
    // The base: a plain identified weapon (kind 2) or shield (kind 46), +0.
    virtual VeyraHackNetwork::DefaultItemFunc Network_GetShareWsDefaultWeaponFunc() const;
    virtual VeyraHackNetwork::DefaultItemFunc Network_GetShareWsDefaultShieldFunc() const;
    virtual bool Network_IsSendFloor() const;
    virtual bool Network_IsShareExp() const;
    virtual bool Network_IsShareNedayashi() const;

    // --- Registrations, in registration order; the hack owns them. A null
    // item or trap is not registered.
    // Resets the item for the kind, runs init on it (when given), then
    // registers it.
    template <std::derived_from<OriginalItemBase> Item>
    void AddOriginalItem(std::unique_ptr<Item> item, std::uint16_t itemKind, std::int32_t firstFloor,
                         std::int32_t lastFloor, const std::type_identity_t<std::function<void(Item&)>>& init = {});
    // Resets the trap's colour and maps, fills its definition, then registers it.
    void AddOriginalTrap(std::unique_ptr<OriginalTrap> trap, std::uint16_t trapKind, std::int32_t firstFloor,
                         std::int32_t lastFloor);
    const std::vector<OriginalItemEntry>& OriginalItems() const { return originalItems_; }
    const std::vector<OriginalTrapSet>& OriginalTraps() const { return originalTraps_; }
    // Deletes every registered item, then every trap.
    void ClearRegistrations();
    // ClearRegistrations, then Uninit. Nothing in the game is restored here.
    void Stop();

    // The first non-empty name of a registered trap of that kind, in
    // registration order, whatever its floors; empty when none has one.
    std::string OriginalTrapName(std::uint16_t trapKind) const;

    // Status routines that several hacks share (monster_status_control.h).
    static void SetStatusByFloor(game::MonsterStatusAll& status, int maxHp, int attack, int defence, int speed,
                                 int exp);
    static std::uint16_t GetFloorStep10();
    static std::uint16_t GetFloorStep20();
    static std::uint16_t GetFloorStep30Random();
    static std::uint16_t GetFloorStep40();
    static std::uint16_t GetFloorStep50();
    void ChangeInfernoMonsters();

    const game::TokushuGouseiRows& TokushuGouseiRows() const { return tokushuGouseiRows_; }
    const game::TokushuGouseiEntries& TokushuGouseiEntries() const { return tokushuGouseiEntries_; }

    // The handler of the local HTTP route for this hack; not owned, null
    // unless the hack sets it.
    HttpApi* apiHandler = nullptr;
    // Item kinds of the first four equipped items (weapon, shield, the two
    // bracelets; 0 = empty), and as they were at the previous tick; -1 until
    // first filled.
    std::array<std::int32_t, 4> equippedKinds;
    std::array<std::int32_t, 4> previousEquippedKinds;
    // Items waiting to be put into the hero's inventory.
    AddItemSystem addItemSystem;
    MonsterPopControl monsterPop;
    TrapPopControl trapPop;
    ItemPopControl itemPop;
    HousePopSupport housePop;
    // The monster statuses changed on this floor.
    MonsterStatusControl monsterStatus;


protected:
    game::TokushuGouseiRows tokushuGouseiRows_;
    game::TokushuGouseiEntries tokushuGouseiEntries_;

private:
    void RegisterItem(std::unique_ptr<OriginalItemBase> item, std::uint16_t itemKind, std::int32_t firstFloor,
                      std::int32_t lastFloor);

    std::vector<OriginalItemEntry> originalItems_;
    // The kinds registered, and the registrations (positions, in order) not
    // known to act on records of their own kind only, for the hero's record
    // and for the others: a record of no registered kind is offered to these
    // alone.
    std::bitset<std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1> registeredKinds_;
    std::vector<std::uint32_t> itemsForHero_;
    std::vector<std::uint32_t> itemsForAllKinds_;
    bool itemsForAllKindsStale_ = false;
    // Each registration's kind with its position, ordered by kind, then position.
    std::vector<std::pair<std::uint16_t, std::uint32_t>> registrationsByKind_;
    // The registrations' DispatchObj for one record, in registration order.
    Mask DispatchOriginalItems(ObjView obj, ObjExtView ext, GameAddress objAddress, std::int32_t floorIndex);
    std::vector<OriginalTrapSet> originalTraps_;

public:
    VeyraHackNetwork::NetworkData networkData;
    // The hack's index in the menu table, set by the selection.
    std::int32_t menuIndex = 0;
};

// The base of the ordinary hacks: they share the send pot (kind 411) and the
// identification tables with the peer.
class VeyraHackNormalHackBase : public VeyraHack {
public:
    static constexpr std::uint16_t kSendPotKind = 411;

    std::uint16_t Network_GetSendItemId() const override;
    // CapReceivedPlus.
    VeyraHackNetwork::AddHaveItemChangeFunc Network_AddHaveItemChange() const override;
    bool Network_IsShareIdentified() const override;
};

// A hack class with its profile: `Self::kProfile` answers what the base
// reads from Profile().
template <class Self, std::derived_from<VeyraHack> Base = VeyraHack>
class ProfiledHack : public Base {
public:
    using Base::Base;
    const HackProfile& Profile() const override { return Self::kProfile; }
};

// A received weapon or shield above +5 becomes +5; other items stay.
void CapReceivedPlus(game::ObjView item);

// The Cds series in the order they run.
using HackHook = void (VeyraHack::*)();
#define VEYRA_CDS_SLOT(word) &VeyraHack::Cds1##word,
inline constexpr std::array<HackHook, 13> kCds1Series{VEYRA_CDS_WORDS(VEYRA_CDS_SLOT)};
#undef VEYRA_CDS_SLOT
#define VEYRA_CDS_SLOT(word) &VeyraHack::Cds2##word,
inline constexpr std::array<HackHook, 13> kCds2Series{VEYRA_CDS_WORDS(VEYRA_CDS_SLOT)};
#undef VEYRA_CDS_SLOT
#define VEYRA_CDS_SLOT(word) &VeyraHack::Cds3##word,
inline constexpr std::array<HackHook, 13> kCds3Series{VEYRA_CDS_WORDS(VEYRA_CDS_SLOT)};
#undef VEYRA_CDS_SLOT

// One of the 29 trap item kinds 570-605 (without 575, 578-581, 588, 590),
// drawn as GetRandom() mod 29.
std::uint16_t PickRandomTrapItemKind();

// Ten lines of a hack's information text.
class InfoTextLines {
public:
    static constexpr std::size_t kLineCount = 10;

    // Drops line 0, moves the others up and puts `line` last, then Show.
    void Push(const std::string& line);
    // The context's information text: every non-empty line followed by "\n".
    void Show() const;

    std::array<std::string, kLineCount> lines;
};

template <std::derived_from<OriginalItemBase> Item>
void VeyraHack::AddOriginalItem(std::unique_ptr<Item> item, std::uint16_t itemKind, std::int32_t firstFloor,
                                std::int32_t lastFloor,
                                const std::type_identity_t<std::function<void(Item&)>>& init) {
    if (!item) return;
    item->Reset(itemKind);
    if (init) init(*item);
    RegisterItem(std::move(item), itemKind, firstFloor, lastFloor);
}

}  // namespace hack
