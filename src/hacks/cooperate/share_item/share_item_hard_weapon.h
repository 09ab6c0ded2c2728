/*
 * Sets up the weapon half of the ShareItemHard pair, which changes only item weights and item rows
 * and inherits the monster hooks unchanged.
 */
#pragma once

#include "hacks/cooperate/share_item/share_item_hard.h"

namespace hacks {

// Menu "Cooperate" > "ShareItemHard" > "ShareItemHard-Weapon".
class VeyraHackShareItemHardWeapon
    : public hack::ProfiledHack<VeyraHackShareItemHardWeapon, VeyraHackShareItemHard> {
public:
    // Both halves get the share id 16 * 100 + 4124 = 5724.
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItemHard-Weapon", .version = "1.1.4", .dungeons = {game::kDungeonUraHakuja},
        .alwaysNetworked = kShareItemHardNetwork
    };
    static constexpr ItemWeightRows kItemWeights{{30, 0, 5, 5, 6, 20, 50, 50, 0, 30, 20, 0, 10, 0, 0},
                                                {210, 10, 0, 0, 10, 10, 10, 10, 10, 0, 0, 0, 0}};

    void Cds1Item() override { WriteItemWeightRows(kItemWeights); }
    // Fills from 31 rows: the pair's 25, then six of its own, starting with the emptied shield
    // floor table.
    void SetItemPopControlData() override;
};

}  // namespace hacks
