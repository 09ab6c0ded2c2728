/*
 * Sets up the ShareItem3 role that throws away weapon, kTouteki, kOnigiri and staff kinds sent by
 * partners. Unlike the grass and shield roles it overrides no Cds1MonsterStatus, so monster drops
 * stay as the base classes leave them.
 */
#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/item_weights.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/cooperate/share_item/share_item_x.h"
#include "hacks/cooperate/share_item/share_item_x_item_rows.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem3" > "ShareItem3-Weapon".
class VeyraHackShareItem3Weapon : public hack::ProfiledHack<VeyraHackShareItem3Weapon, VeyraHackShareItem3> {
public:
    // A kind outside those four classes makes ShareItem3WeaponRefuses return false, so it is not
    // removed.
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItem3-Weapon", .version = "1.1.4", .dungeons = {game::kDungeonUraHakuja},
        .removesReceivedItem = ShareItem3WeaponRefuses, .alwaysNetworked = kShareItem3Network
    };
    // The rows sum to 236 and 267; the shield role's second row gives 257, so ShareItem3 totals
    // differ between roles.
    static constexpr ItemWeightRows kItemWeights{{45, 0, 5, 10, 6, 30, 10, 0, 0, 80, 20, 0, 30, 0, 0},
                                                 {220, 10, 0, 0, 10, 0, 1, 5, 10, 0, 11, 0, 0}};

    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
    void Cds1Item() override { WriteItemWeightRows(kItemWeights); }
    void Cds1House() override { hacks::SetSection7RowsOnFloors1To20(); }
    void SetItemPopControlData() override { FillItemPopData(itemPop, kShareItem3WeaponItemRows); }
};

}  // namespace hacks
