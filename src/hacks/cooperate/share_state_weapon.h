/*
 * Sets up the weapon half of the ShareState pair from constant profile and weight data, with the
 * shield floor table forced empty by its item rows.
 */
#pragma once

#include "hacks/cooperate/share_state.h"

namespace hacks {

// Menu "Cooperate" > "ShareState" > "ShareState-Weapon".
class VeyraHackShareStateWeapon : public hack::ProfiledHack<VeyraHackShareStateWeapon, VeyraHackShareState> {
public:
    // The network id and state ids must stay equal to those in the shield side's profile.
    static constexpr hack::HackProfile kProfile{
        .name = "ShareState-Weapon", .version = "1.1.3", .dungeons = {game::kDungeonUraHakuja},
        .alwaysNetworked = kShareStateNetwork, .shareStateIds = kShareStateIds
    };
    static constexpr ItemWeightRows kItemWeights{{30, 0, 5, 5, 5, 30, 50, 0, 0, 61, 20, 0, 30, 0, 0},
                                                 {200, 10, 0, 0, 10, 10, 10, 10, 10, 0, 20, 0, 0}};

    void Cds1Item() override { WriteItemWeightRows(kItemWeights); }
    void SetItemPopControlData() override { FillItemPopData(itemPop, kShareStateWeaponItemRows); }
};

}  // namespace hacks
