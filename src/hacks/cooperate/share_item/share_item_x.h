#pragma once

// The three-player ShareItem3 and four-player ShareItem4 hacks: no +5 cap of
// received weapons and shields; an item stays in the send pot while its place
// state carries bit 0x40.

#include <cstdint>
#include <initializer_list>

#include "game/records/item_kind.h"
#include "hack/monster_status_control.h"
#include "hacks/common/share_item_base.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Three players: dungeon type * 100 + 4114, two partners.
inline constexpr hack::AlwaysNetworked kShareItem3Network = hack::NetworkedFamily(4114, 2);
// Four players: dungeon type * 100 + 4115, three partners.
inline constexpr hack::AlwaysNetworked kShareItem4Network = hack::NetworkedFamily(4115, 3);

// The kinds each ShareItem3 role throws away when a partner sends them.
constexpr bool InClasses(std::uint16_t kind, std::initializer_list<game::ItemClass> classes) {
    for (const game::ItemClass itemClass : classes) {
        if (game::IsItemClassKind(itemClass, kind)) return true;
    }
    return false;
}
constexpr bool ShareItem3WeaponRefuses(std::uint16_t kind) {
    using enum game::ItemClass;
    return InClasses(kind, {kWeapon, kTouteki, kOnigiri, kStaff});
}
constexpr bool ShareItem3ShieldRefuses(std::uint16_t kind) {
    using enum game::ItemClass;
    return InClasses(kind, {kShield, kScroll, kHigiBook, kGitan});
}
constexpr bool ShareItem3GrassRefuses(std::uint16_t kind) {
    using enum game::ItemClass;
    return InClasses(kind, {kRing, kGrass});
}

// Cds1MonsterStatus: a role's no-drop calls, in order, each at rate 3.
using NoDropCall = void (hack::MonsterStatusControl::*)(std::uint8_t);
template <const auto& Calls>
void SetNoDropsRate3(hack::MonsterStatusControl& statuses) {
    for (const NoDropCall call : Calls) (statuses.*call)(3);
}
// ShareItem3-Shield and ShareItem4-Scroll.
inline constexpr NoDropCall kScrollSideNoDrops[] = {
    &hack::MonsterStatusControl::ChangeDropItemTypes181To183And286To288,
    &hack::MonsterStatusControl::ChangeDropItemTypes259To264,
};
inline constexpr NoDropCall kShareItem4WeaponNoDrops[] = {&hack::MonsterStatusControl::ChangeDropItemTypes259To264};
inline constexpr NoDropCall kShareItem4ShieldNoDrops[] = {
    &hack::MonsterStatusControl::ChangeDropItemTypes181To183And286To288,
    &hack::MonsterStatusControl::ChangeDropItemTypes259To264,
    &hack::MonsterStatusControl::ChangeDropItemTypes295To297,
};

// ShareItem3's base: the send pot, and shared identification.
class VeyraHackShareItemX : public hack::VeyraHack {
public:
    std::uint16_t Network_GetSendItemId() const override { return hack::VeyraHackNormalHackBase::kSendPotKind; }
    hack::VeyraHackNetwork::CanAddItemFunc Network_CanAddItem() const override { return SendsUnmarkedPotItem; }
    bool Network_IsShareIdentified() const override { return true; }
};

// ShareItem4's base: the send pot alone.
class VeyraHackShareItemX2 : public hack::VeyraHack {
public:
    std::uint16_t Network_GetSendItemId() const override { return hack::VeyraHackNormalHackBase::kSendPotKind; }
    hack::VeyraHackNetwork::CanAddItemFunc Network_CanAddItem() const override { return SendsUnmarkedPotItem; }
};

class VeyraHackShareItem3 : public VeyraHackShareItemX {};

class VeyraHackShareItem4 : public VeyraHackShareItemX2 {};

}  // namespace hacks
