/*
 * Sets up the ShareItem3 role that throws away shield, scroll, kHigiBook and kGitan kinds sent by
 * partners, handing its weights, item rows and no-drop list to shared helpers.
 */
#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/item_weights.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/cooperate/share_item/share_item_x.h"
#include "hacks/cooperate/share_item/share_item_x_item_rows.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem3" > "ShareItem3-Shield".
class VeyraHackShareItem3Shield : public hack::ProfiledHack<VeyraHackShareItem3Shield, VeyraHackShareItem3> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItem3-Shield", .version = "1.1.4", .dungeons = {game::kDungeonUraHakuja},
        .removesReceivedItem = ShareItem3ShieldRefuses, .alwaysNetworked = kShareItem3Network
    };
    // The first row opens with 0, 45 where the weapon role has 45, 0; both first rows sum to 236.
    static constexpr ItemWeightRows kItemWeights{{0, 45, 5, 0, 0, 36, 10, 90, 0, 0, 20, 0, 30, 0, 0},
                                                 {220, 0, 10, 11, 10, 0, 1, 5, 0, 0, 0, 0, 0}};

    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
    void Cds1Item() override { WriteItemWeightRows(kItemWeights); }
    // The list also serves ShareItem4-Scroll, so an edit to it changes both roles. Types 181-183
    // and 286-288 are handled first, then 259-264.
    void Cds1MonsterStatus() override { SetNoDropsRate3<kScrollSideNoDrops>(monsterStatus); }
    void Cds1House() override { hacks::SetSection7RowsOnFloors1To20(); }
    void SetItemPopControlData() override { FillItemPopData(itemPop, kShareItem3ShieldItemRows); }
};

}  // namespace hacks
