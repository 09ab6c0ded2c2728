/*
 * Supplies the neutral behaviour a concrete hack builds on. Fixed answers are read through the
 * virtual Profile(), so a subclass can change them by its profile alone, while the hooks do
 * nothing until overridden. Custom items and traps are registered here, together with index lists
 * that sort the items by the records they may act on. Those lists hold positions in originalItems_
 * and must change along with it.
 */
#include "hack/veyra_hack.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"

namespace hack {

namespace {

// What every hook that changes nothing answers.
constexpr game::WriteBackMask kNoChange = 0;

constexpr std::int32_t kNetworkIdPerDungeonType = 4096;
constexpr SubWindowSize kNetworkWindowSize{30, 10};

// The written size must match the list: a larger one would pad it with kind 0, which
// PickRandomTrapItemKind could then draw.
constexpr std::array<std::uint16_t, 29> kTrapItemKinds{570, 571, 572, 573, 574, 576, 577, 582, 583, 584,
                                                       585, 586, 587, 589, 591, 592, 593, 594, 595, 596,
                                                       597, 598, 599, 600, 601, 602, 603, 604, 605};

}  // namespace

VeyraHack::VeyraHack() {
    // The arrays have no initialiser of their own; -1 differs from 0, which stands for an empty
    // slot.
    equippedKinds.fill(-1);
    previousEquippedKinds.fill(-1);
}

VeyraHack::~VeyraHack() = default;

int VeyraHack::SubWindowMenu(HackMenuCommand&) { return 0; }

const HackProfile& VeyraHack::Profile() const {
    // Static, because the caller gets a reference that must outlive the call.
    static constexpr HackProfile kBaseProfile{};
    return kBaseProfile;
}

bool VeyraHack::UseSwitch(HackSwitch n) const { return Profile().switches.Has(n); }

std::uint8_t VeyraHack::CheckStatusFlags() const { return Profile().statusRepairs; }

std::string VeyraHack::GetHackName() const { return std::string(Profile().name); }

std::string VeyraHack::GetVersion() const { return std::string(Profile().version); }

bool VeyraHack::CanPlayDungeon(std::uint8_t type) const { return Profile().dungeons.Has(type); }

int VeyraHack::GetRandomSeed() const { return -1; }

std::int32_t VeyraHack::GetNetworkInfo(NetworkInfo what) const {
    const HackProfile& profile = Profile();
    if (profile.neverNetworked) return 0;
    // These defaults serve hacks networked by the player's option. A profile's alwaysNetworked
    // replaces the whole set and skips the option, but neverNetworked has already won over both.
    AlwaysNetworked play{.idPerDungeonType = kNetworkIdPerDungeonType, .idOffset = kIdOffsetMenuIndex};
    if (profile.alwaysNetworked) {
        play = *profile.alwaysNetworked;
    } else if (!TheHackContext().OptionShareItem) {
        return 0;
    }
    switch (what) {
    case NetworkInfo::kHackId:
        // With the default numbers, dungeon type 3 and menu index 5 give 3 * 4096 + 5 = 12293. Ids
        // of different dungeon types stay apart as long as the offset is from 0 to 4095.
        return game::TheGameSnapshot().dungeonType * play.idPerDungeonType +
               (play.idOffset == kIdOffsetMenuIndex ? menuIndex : play.idOffset);
    case NetworkInfo::kPeerCount:
        return play.peers;
    }
    return 0;
}

int VeyraHack::Init() { return 0; }

int VeyraHack::Uninit() { return 0; }

VeyraHack::Mask VeyraHack::ObjConvertAll(ObjView, ObjExtView, GameAddress) { return kNoChange; }
VeyraHack::Mask VeyraHack::ObjConvertVeyra(ObjView, ObjExtView, GameAddress) { return kNoChange; }
VeyraHack::Mask VeyraHack::ObjConvertItem(ObjView, ObjExtView, GameAddress) { return kNoChange; }
VeyraHack::Mask VeyraHack::ObjConvertTrap(ObjView, ObjExtView, GameAddress) { return kNoChange; }
VeyraHack::Mask VeyraHack::ObjConvertMonster(ObjView, ObjExtView, GameAddress) { return kNoChange; }
VeyraHack::Mask VeyraHack::ObjConvertDungeonState(ObjView, GameAddress) { return kNoChange; }
VeyraHack::Mask VeyraHack::ObjConvertHaveItem(ObjView, GameAddress) { return kNoChange; }
void VeyraHack::AddEquipSetBonus(EquipStrength&) const {}
VeyraHack::Mask VeyraHack::ObjConvertFloorState(ObjView, GameAddress) { return kNoChange; }
VeyraHack::Mask VeyraHack::ObjConvertType79(ObjView, GameAddress) { return kNoChange; }
VeyraHack::Mask VeyraHack::ObjConvertItemTagged8(ObjView, ObjExtView, GameAddress) { return kNoChange; }

int VeyraHack::GetTsuboGouseiMode() const { return static_cast<int>(Profile().tsuboMerge); }

// The hooks of the base change nothing.
void VeyraHack::OnFloorStart() {}
void VeyraHack::OnTick() {}
void VeyraHack::OnNewTurn() {}
// One word yields three empty bodies, so the 13 words of VEYRA_CDS_WORDS give 39 definitions. A
// new word also needs the array sizes of kCds1Series to kCds3Series raised.
#define VEYRA_CDS_SLOT(word) \
    void VeyraHack::Cds1##word() {} \
    void VeyraHack::Cds2##word() {} \
    void VeyraHack::Cds3##word() {}
VEYRA_CDS_WORDS(VEYRA_CDS_SLOT)
#undef VEYRA_CDS_SLOT
void VeyraHack::SetMonsterPopControlData() {}
void VeyraHack::SetTrapPopControlData() {}
void VeyraHack::SetItemPopControlData() {}
void VeyraHack::SetMonsterHousePopData() {}
void VeyraHack::InitTokushuGouseiTable() {}
void VeyraHack::ChangeHigi() {}
void VeyraHack::ChangeShikibetsu() {}

int VeyraHack::AddHaveItem() { return -1; }

SubWindowSize VeyraHack::GetSubWindowSize() const { return Profile().subWindow; }

SubWindowSize VeyraHack::GetSubWindow2Size() const {
    // Asks the virtual GetNetworkInfo, so a subclass that answers its own id also decides this
    // size.
    return GetNetworkInfo(NetworkInfo::kHackId) != 0 ? kNetworkWindowSize : SubWindowSize{};
}

void VeyraHack::ChangeMonsterStatusAll(const game::Monster& key, const game::MonsterStatusAll& status) {
    monsterStatus.Put(key, status);
}

int VeyraHack::Network_GetSendItemMode() const { return Profile().sendItemMode; }
std::uint16_t VeyraHack::Network_GetSendItemId() const { return Profile().sendItemKind; }
VeyraHackNetwork::AddHaveItemChangeFunc VeyraHack::Network_AddHaveItemChange() const {
    // A callable that does nothing, not an empty one, so it can be called without a check.
    return [](game::ObjView) {};
}
VeyraHackNetwork::IsRemoveItemFunc VeyraHack::Network_IsRemoveItem() const {
    if (const auto removes = Profile().removesReceivedItem) return removes;
    return [](std::uint16_t) { return false; };
}
int VeyraHack::Network_GetAttackItemMode() const { return Profile().attackItemMode; }
std::uint16_t VeyraHack::Network_GetAttackItemId() const { return Profile().attackItemKind; }
VeyraHackNetwork::AttackCheckFunc VeyraHack::Network_AttackCheck() const {
    return [](const game::AttackItemData&) {};
}
Data::Array<std::uint16_t> VeyraHack::Network_GetShareStateIds() const {
    const std::span<const std::uint16_t> ids = Profile().shareStateIds;
    return Data::Array<std::uint16_t>(std::vector<std::uint16_t>(ids.begin(), ids.end()));
}
bool VeyraHack::Network_IsShareIdentified() const { return false; }
std::uint16_t VeyraHack::Network_GetShareWsWeaponItemId() const { return Profile().shareWsWeaponKind; }
std::uint16_t VeyraHack::Network_GetShareWsShieldItemId() const { return Profile().shareWsShieldKind; }
bool VeyraHack::Network_IsSendFloor() const { return Profile().sendsFloor; }
bool VeyraHack::Network_IsShareExp() const { return false; }
bool VeyraHack::Network_IsShareNedayashi() const { return Profile().sharesNedayashi; }

void VeyraHack::RegisterItem(std::unique_ptr<OriginalItemBase> item, std::uint16_t itemKind,
                             std::int32_t firstFloor, std::int32_t lastFloor) {
    const ObjHookReach reach = item->HookReach();
    // The position the entry gets from the push_back below, so it is taken before the vector
    // grows. The item's answers are likewise read before std::move empties the pointer.
    const auto at = static_cast<std::uint32_t>(originalItems_.size());
    // kHeroOnly lands in the hero list alone, kEveryRecord in both lists, kNone in neither.
    if (reach != ObjHookReach::kNone) itemsForHero_.push_back(at);
    if (reach == ObjHookReach::kEveryRecord) itemsForAllKinds_.push_back(at);
    const std::optional<std::uint8_t> recordType = item->HookRecordType();
    const std::pair<std::uint16_t, std::uint32_t> byKind{itemKind, at};
    // Positions only grow, so equal kinds stay in registration order: registering kinds 50, 20, 50
    // gives (20,0+1), (50,0), (50,2).
    registrationsByKind_.insert(std::ranges::upper_bound(registrationsByKind_, byKind), byKind);
    originalItems_.push_back({std::move(item), itemKind, firstFloor, lastFloor, reach == ObjHookReach::kNone,
                              reach == ObjHookReach::kHeroOnly, recordType});
    registeredKinds_.set(itemKind);
}

void VeyraHack::AddOriginalTrap(std::unique_ptr<OriginalTrap> trap, std::uint16_t trapKind,
                                std::int32_t firstFloor, std::int32_t lastFloor) {
    if (!trap) return;
    // SetTrapInfo runs after the reset, so the reset cannot wipe the values it sets.
    trap->ResetDefinition();
    trap->SetTrapInfo();
    originalTraps_.push_back({std::move(trap), trapKind, firstFloor, lastFloor});
}

void VeyraHack::ClearRegistrations() {
    // Three index lists refer to originalItems_ by position, so none of them may outlive its
    // contents.
    originalItems_.clear();
    registeredKinds_.reset();
    itemsForHero_.clear();
    itemsForAllKinds_.clear();
    registrationsByKind_.clear();
    itemsForAllKindsStale_ = false;
    originalTraps_.clear();
}

void VeyraHack::Stop() {
    // Uninit runs with the registrations already gone, so an override cannot reach the custom
    // items or traps through them. Its result is ignored.
    ClearRegistrations();
    Uninit();
}

std::string VeyraHack::OriginalTrapName(std::uint16_t trapKind) const {
    for (const OriginalTrapSet& set : originalTraps_) {
        if (set.trapKind != trapKind) continue;
        // An empty name does not end the search: with two traps of kind 12, the second one's name
        // is used when the first has none.
        std::string name = set.trap->Text(TrapTextId::kName);
        if (!name.empty()) return name;
    }
    return {};
}

void VeyraHack::SetStatusByFloor(game::MonsterStatusAll& status, int maxHp, int attack, int defence, int speed,
                                 int exp) {
    // The hack:: prefix picks the free function; without it the name would find this member, which
    // would call itself without end. The GetFloorStep wrappers below need it for the same reason.
    hack::SetStatusByFloor(status, maxHp, attack, defence, speed, exp);
}

std::uint16_t VeyraHack::GetFloorStep10() { return hack::GetFloorStep10(); }

std::uint16_t VeyraHack::GetFloorStep20() { return hack::GetFloorStep20(); }

std::uint16_t VeyraHack::GetFloorStep30Random() { return hack::GetFloorStep30Random(); }

std::uint16_t VeyraHack::GetFloorStep40() { return hack::GetFloorStep40(); }

std::uint16_t VeyraHack::GetFloorStep50() { return hack::GetFloorStep50(); }

void VeyraHack::ChangeInfernoMonsters() { hack::ChangeInfernoMonsters(monsterStatus); }

// Answers from the constant and not from the profile, so a profile's sendItemKind does not show
// here unless a subclass overrides this again.
std::uint16_t VeyraHackNormalHackBase::Network_GetSendItemId() const { return kSendPotKind; }

bool VeyraHackNormalHackBase::Network_IsShareIdentified() const { return true; }

std::uint16_t PickRandomTrapItemKind() {
    // The index runs from 0 to 28 and steps over the gaps between kinds: 4 gives 574, 5 gives 576.
    return kTrapItemKinds[game::GetRandomBelow(static_cast<std::uint32_t>(kTrapItemKinds.size()))];
}

void InfoTextLines::Push(const std::string& line) {
    // Going from low to high index matters: the other way round, lines would be overwritten before
    // they had moved up.
    for (std::size_t i = 1; i < kLineCount; ++i) lines[i - 1] = std::move(lines[i]);
    lines[kLineCount - 1] = line;
    Show();
}

void InfoTextLines::Show() const {
    std::string text;
    for (const std::string& line : lines) {
        // Skipping empty lines avoids blank rows while the list fills: after a first Push of "a"
        // the text is "a\n", not nine line breaks and then "a".
        if (!line.empty()) text += line + "\n";
    }
    TheHackContext().SetInfoText(std::move(text));
}

}  // namespace hack
