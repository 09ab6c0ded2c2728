/*
 * Sets up the weapon half of the ShareWeaponShield pair, taking monster statuses and monster pops
 * unchanged from the common base.
 */
#pragma once

#include "hacks/cooperate/share_weapon_shield/share_weapon_shield.h"

namespace hacks {

// Menu "Cooperate" > "ShareWeaponShield" > "ShareWeaponShield-Weapon".
class VeyraHackShareWeaponShieldWeapon
    : public hack::ProfiledHack<VeyraHackShareWeaponShieldWeapon, VeyraHackShareWeaponShield> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareWeaponShield-Weapon", .version = "1.0.2", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn,
        .shareWsShieldKind = hack::kShieldCarrierKind, .removesReceivedItem = hack::IsWeaponOrShieldKind,
        .alwaysNetworked = kShareWeaponShieldNetwork
    };
    // The first two weights are 25 and 0, the shield side's values swapped.
    static constexpr ItemWeightRows kItemWeights{{25, 0, 5, 5, 5, 20, 50, 50, 0, 30, 20, 0, 20, 0, 0},
                                                {200, 10, 0, 0, 10, 10, 10, 10, 10, 0, 0, 0, 0}};

    void Cds1Item() override { WriteItemWeightRows(kItemWeights); }
    // Defined in share_weapon_shield.cpp, where both sides' rows share one common list.
    void SetItemPopControlData() override;
};

}  // namespace hacks
