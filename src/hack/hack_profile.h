#pragma once

// What a hack class answers with fixed values, as one constexpr profile per
// class: its name, version, the dungeon types it plays, its feature switches,
// the hero-status repairs it allows, its information window's size, the pot
// merge of synthesis monsters and the fixed answers of cooperative play. The
// base class reads the profile; a class declares it once with the rules that
// are its own:
//
//   class VeyraHackBarter : public hack::ProfiledHack<VeyraHackBarter, hack::VeyraHackNormalHackBase> {
//   public:
//       static constexpr hack::HackProfile kProfile{
//           .name = "Barter", .version = "1.0.5", .dungeons = game::kDungeonGroupAWithKarakuriAndIttidannketu};
//       void ChangeShikibetsu() override { game::IdentifyAllKinds(); }
//   };

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "game/data/dungeon_types.h"
#include "game/records/inventory.h"
#include "game/records/item_kind.h"
#include "hack/veyra_hack_network_data.h"

namespace hack {

// The features a hack asks the program for (UseSwitch).
enum class HackSwitch : std::int32_t {
    kMonsterListFromGame = 1,         // monster list window: the current dungeon block's rows
    kMonsterListFromGameMarked = 2,   // as 1, and the lines say so; asked when 1 is off
    kWorkAreaBit02 = 3,               // ObjTable+0x401A3 |= 0x02 every tick
    kWorkAreaBit10 = 4,               // ObjTable+0x401A3 |= 0x10
    kWorkAreaBit40 = 5,               // ObjTable+0x401A3 |= 0x40 and 0x84CE8C |= 0x01
    kWorkArea2Bit10 = 6,              // ObjTable+0x401A4 |= 0x10
    kReseedEachFloor = 7,             // a new run seed at turn 1 of every floor
    kRepairPlace48Items = 8,          // the new-turn repair of items at place state 48
    kLiftFloorTo9999 = 9,             // dungeon type 23: floor number 9999 past 98
    kSkipSealBonusRefresh = 10,       // the options window leaves the seal bonus alone
    kSealBonusOnNewTurn = 11,         // the pass writes the seal bonus on a new turn
    kBlankScriptRanges = 12,          // four script ranges blanked at every floor start
    kTrackEquippedKinds = 13,         // equippedKinds and previousEquippedKinds kept
};

// A window size in characters; (0, 0) = hidden.
struct SubWindowSize {
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    bool operator==(const SubWindowSize&) const = default;
};

using enum HackSwitch;

// A set of feature switches; never holds a switch outside 1 to 13.
class SwitchSet {
public:
    constexpr SwitchSet(std::initializer_list<HackSwitch> switches) {
        for (HackSwitch n : switches) bits_ |= Bit(n);
    }
    constexpr bool Has(HackSwitch n) const { return (bits_ & Bit(n)) != 0; }
    constexpr SwitchSet operator|(HackSwitch n) const {
        SwitchSet set = *this;
        set.bits_ |= Bit(n);
        return set;
    }
    constexpr bool operator==(const SwitchSet&) const = default;

private:
    static constexpr std::uint32_t Bit(HackSwitch n) {
        const auto i = static_cast<std::int32_t>(n);
        return i >= 1 && i <= 13 ? std::uint32_t{1} << i : 0;
    }
    std::uint32_t bits_ = 0;
};

// What every hack asks for unless its profile says otherwise.
inline constexpr SwitchSet kDefaultSwitches{kReseedEachFloor, kRepairPlace48Items};

// The options window's hero-status repairs (bits 0, 1, 2): all of them, or
// all but the repair of bit 1.
inline constexpr std::uint8_t kAllStatusRepairs = 7;
inline constexpr std::uint8_t kStatusRepairsWithoutBit1 = 5;

// The kind of the attack pot, and of the items that carry a shared weapon
// and a shared shield.
inline constexpr std::uint16_t kAttackPotKind = 410;
inline constexpr std::uint16_t kWeaponCarrierKind = 15;
inline constexpr std::uint16_t kShieldCarrierKind = 72;

// Cooperative play that a hack switches on by itself, whatever the
// OptionShareItem setting says: its share id is dungeon type *
// idPerDungeonType + idOffset, or + the menu index when idOffset is
// kIdOffsetMenuIndex; peers partners.
inline constexpr std::int32_t kIdOffsetMenuIndex = -1;
struct AlwaysNetworked {
    std::int32_t idPerDungeonType = 0;
    std::int32_t idOffset = 0;
    std::int32_t peers = 1;
};
// The share id of a family of networked hacks: dungeon type * 100 + the family's number.
constexpr AlwaysNetworked NetworkedFamily(std::int32_t familyNumber, std::int32_t peers = 1) {
    return {.idPerDungeonType = 100, .idOffset = familyNumber, .peers = peers};
}

// A weapon kind or a shield kind.
using game::IsWeaponOrShieldKind;

struct HackProfile {
    std::string_view name{};
    std::string_view version{};
    // Besides dungeon type 1, where the driver runs every hack.
    game::DungeonSet dungeons{};
    SwitchSet switches = kDefaultSwitches;
    std::uint8_t statusRepairs = kAllStatusRepairs;
    SubWindowSize subWindow{};
    game::TsuboMergeMode tsuboMerge = game::TsuboMergeMode::kNone;
    // Never in cooperative play: every network answer is 0.
    bool neverNetworked = false;
    // Cooperative play: 0 for a kind is none.
    VeyraHackNetwork::SendItemData::Mode sendItemMode = VeyraHackNetwork::SendItemData::kToAll;
    std::uint16_t sendItemKind = 0;
    VeyraHackNetwork::AttackData::Mode attackItemMode = VeyraHackNetwork::AttackData::kToAll;
    std::uint16_t attackItemKind = 0;
    std::uint16_t shareWsWeaponKind = 0;
    std::uint16_t shareWsShieldKind = 0;
    // Its own item rule for the carriers' kinds, which the carriers keep.
    VeyraHackNetwork::CarrierRuleFunc carrierRule = nullptr;
    // A received item of a kind it accepts is thrown away; null: none is.
    bool (*removesReceivedItem)(std::uint16_t itemKind) = nullptr;
    // Networked whatever OptionShareItem says, when set.
    std::optional<AlwaysNetworked> alwaysNetworked{};
    // The hero's shared status counters (offsets in the record), in order.
    std::span<const std::uint16_t> shareStateIds{};
    bool sendsFloor = false;
    bool sharesNedayashi = false;

    // The same profile under another name.
    constexpr HackProfile Named(std::string_view other) const {
        HackProfile profile = *this;
        profile.name = other;
        return profile;
    }
    // Under another name and version.
    constexpr HackProfile Named(std::string_view other, std::string_view otherVersion) const {
        HackProfile profile = Named(other);
        profile.version = otherVersion;
        return profile;
    }
};

}  // namespace hack
