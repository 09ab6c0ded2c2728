#pragma once

#include "hacks/cooperate/share_weapon_shield/share_weapon_shield.h"

namespace hacks {

// Menu "Cooperate" > "ShareWeaponShield" > "ShareWeaponShield-Weapon". Its own rules are not built yet.
class VeyraHackShareWeaponShieldWeapon
    : public hack::ProfiledHack<VeyraHackShareWeaponShieldWeapon, VeyraHackShareWeaponShield> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareWeaponShield-Weapon", .version = "1.0.2", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn,
        .shareWsShieldKind = hack::kShieldCarrierKind, .removesReceivedItem = hack::IsWeaponOrShieldKind,
        .alwaysNetworked = kShareWeaponShieldNetwork
    };
};

}  // namespace hacks
