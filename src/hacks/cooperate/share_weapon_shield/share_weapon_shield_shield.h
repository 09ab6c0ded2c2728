/*
 * Sets up the shield half of the ShareWeaponShield pair, adding its weights and a drop rule to the
 * monster boost of the common base.
 */
#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield.h"

namespace hacks {

// Menu "Cooperate" > "ShareWeaponShield" > "ShareWeaponShield-Shield".
class VeyraHackShareWeaponShieldShield
    : public hack::ProfiledHack<VeyraHackShareWeaponShieldShield, VeyraHackShareWeaponShield> {
public:
    // This side names a weapon carrier kind, and the weapon side names a shield carrier kind.
    static constexpr hack::HackProfile kProfile{
        .name = "ShareWeaponShield-Shield", .version = "1.0.2", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn, .shareWsWeaponKind = hack::kWeaponCarrierKind,
        .removesReceivedItem = hack::IsWeaponOrShieldKind, .alwaysNetworked = kShareWeaponShieldNetwork
    };
    static constexpr ItemWeightRows kItemWeights{{0, 25, 5, 5, 5, 20, 50, 50, 0, 30, 20, 0, 20, 0, 0},
                                                {200, 0, 10, 0, 10, 10, 10, 10, 0, 0, 0, 0, 0}};

    void Cds1Item() override { WriteItemWeightRows(kItemWeights); }
    void SetItemPopControlData() override;
    void Cds1MonsterStatus() override {
        // This override hides the base's version, so without the explicit call the boost by floor
        // steps would be lost on this side.
        VeyraHackShareWeaponShield::Cds1MonsterStatus();
        hacks::SetNoDropRate3Types181To183And286To288(monsterStatus);
    }
};

}  // namespace hacks
