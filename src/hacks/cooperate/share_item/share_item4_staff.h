/*
 * Sets up the ShareItem4 role with the 130 peak in its first weight row, using the same profile
 * settings as the other three roles apart from the name.
 */
#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/item_weights.h"
#include "hacks/cooperate/share_item/share_item_x.h"
#include "hacks/cooperate/share_item/share_item_x_item_rows.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem4" > "ShareItem4-Staff".
class VeyraHackShareItem4Staff : public hack::ProfiledHack<VeyraHackShareItem4Staff, VeyraHackShareItem4> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItem4-Staff", .version = "1.0.1", .dungeons = {game::kDungeonUraHakuja},
        .sendItemMode = hack::VeyraHackNetwork::SendItemData::kRing, .alwaysNetworked = kShareItem4Network
    };
    // The first row adds up as 20 + 20 + 26 + 130 + 20 + 20 = 236 and the second as 144 + 21 + 5 +
    // 20 + 80 = 270. The four ShareItem4 roles share these totals, so raising one value means
    // lowering another to keep them.
    static constexpr ItemWeightRows kItemWeights{{0, 0, 0, 0, 20, 20, 26, 0, 0, 130, 20, 0, 20, 0, 0},
                                                 {144, 0, 0, 0, 21, 0, 0, 5, 20, 0, 80, 0, 0}};

    void Cds1MonsterStatus() override { hacks::SetNoDropRate3Types181To183And286To288(monsterStatus); }
    void Cds1Item() override { WriteItemWeightRows(kItemWeights); }
    void Cds1House() override { hacks::SetSection7RowsOnFloors1To20(); }
    void SetItemPopControlData() override { FillItemPopData(itemPop, kShareItem4StaffItemRows); }
};

}  // namespace hacks
