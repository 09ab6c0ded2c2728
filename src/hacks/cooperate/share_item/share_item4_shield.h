/*
 * Sets up the ShareItem4 role with the longest no-drop list, three calls; the send pot comes from
 * the base class, and the hooks here supply only weights, drops, section 7 rows and item rows.
 */
#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/item_weights.h"
#include "hacks/cooperate/share_item/share_item_x.h"
#include "hacks/cooperate/share_item/share_item_x_item_rows.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem4" > "ShareItem4-Shield".
class VeyraHackShareItem4Shield : public hack::ProfiledHack<VeyraHackShareItem4Shield, VeyraHackShareItem4> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItem4-Shield", .version = "1.0.1", .dungeons = {game::kDungeonUraHakuja},
        .sendItemMode = hack::VeyraHackNetwork::SendItemData::kRing, .alwaysNetworked = kShareItem4Network
    };
    // The first row opens with 0, 56 against the weapon role's 56, 0, while the totals, 236 and
    // 270, are the same.
    static constexpr ItemWeightRows kItemWeights{{0, 56, 0, 20, 20, 60, 0, 0, 0, 0, 20, 0, 60, 0, 0},
                                                 {210, 0, 10, 0, 25, 0, 0, 5, 20, 0, 0, 0, 0}};

    void Cds1Item() override { WriteItemWeightRows(kItemWeights); }
    // Beyond the two groups of the scroll role's list, this one also covers types 295-297, as its
    // last call.
    void Cds1MonsterStatus() override { SetNoDropsRate3<kShareItem4ShieldNoDrops>(monsterStatus); }
    void Cds1House() override { hacks::SetSection7RowsOnFloors1To20(); }
    void SetItemPopControlData() override { FillItemPopData(itemPop, kShareItem4ShieldItemRows); }
};

}  // namespace hacks
