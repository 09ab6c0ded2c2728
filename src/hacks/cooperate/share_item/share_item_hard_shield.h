/*
 * Sets up the shield half of the ShareItemHard pair: it adds its own weights, item rows and a
 * no-drop step to the monster boosts and attack changes inherited from VeyraHackShareItemHard.
 */
#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/cooperate/share_item/share_item_hard.h"

namespace hacks {

// Menu "Cooperate" > "ShareItemHard" > "ShareItemHard-Shield".
class VeyraHackShareItemHardShield
    : public hack::ProfiledHack<VeyraHackShareItemHardShield, VeyraHackShareItemHard> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItemHard-Shield", .version = "1.1.4", .dungeons = {game::kDungeonUraHakuja},
        .alwaysNetworked = kShareItemHardNetwork
    };
    static constexpr ItemWeightRows kItemWeights{{0, 30, 5, 0, 0, 20, 50, 50, 0, 30, 20, 0, 10, 0, 0},
                                                {200, 0, 10, 10, 10, 10, 10, 10, 0, 0, 10, 0, 0}};

    void Cds1Item() override { WriteItemWeightRows(kItemWeights); }
    // Fills from 27 rows: the 25 shared by the pair, then two of its own that empty the weapon
    // floor table and filter the shops.
    void SetItemPopControlData() override;
    void Cds1MonsterStatus() override {
        // This override hides the base hook, so without this call the shield side would lose the
        // floor-step monster boosts that the weapon side inherits.
        VeyraHackShareItemHard::Cds1MonsterStatus();
        hacks::SetNoDropRate3Types181To183And286To288(monsterStatus);
    }
};

}  // namespace hacks
