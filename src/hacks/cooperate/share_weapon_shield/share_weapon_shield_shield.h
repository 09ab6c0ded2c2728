#pragma once

#include "hacks/cooperate/share_weapon_shield/share_weapon_shield.h"

namespace hacks {

// Menu "Cooperate" > "ShareWeaponShield" > "ShareWeaponShield-Shield". Its own rules are not built yet.
class VeyraHackShareWeaponShieldShield
    : public hack::ProfiledHack<VeyraHackShareWeaponShieldShield, VeyraHackShareWeaponShield> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareWeaponShield-Shield", .version = "1.0.2", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn, .shareWsWeaponKind = hack::kWeaponCarrierKind,
        .removesReceivedItem = hack::IsWeaponOrShieldKind, .alwaysNetworked = kShareWeaponShieldNetwork
    };
};

}  // namespace hacks
