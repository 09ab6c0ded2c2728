/*
 * Sets up the ShareItem3 role that throws away ring and grass kinds sent by partners. Its hooks
 * pass the role's constants and the inherited control objects to shared helpers, so the class
 * holds data and no logic of its own.
 */
#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/item_weights.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/cooperate/share_item/share_item_x.h"
#include "hacks/cooperate/share_item/share_item_x_item_rows.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem3" > "ShareItem3-Grass".
class VeyraHackShareItem3Grass : public hack::ProfiledHack<VeyraHackShareItem3Grass, VeyraHackShareItem3> {
public:
    // The share id works out as 16 * 100 + 4114 = 5714, the same in the three ShareItem3 roles.
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItem3-Grass", .version = "1.1.4", .dungeons = {game::kDungeonUraHakuja},
        .removesReceivedItem = ShareItem3GrassRefuses, .alwaysNetworked = kShareItem3Network
    };
    // Values count by position, 15 and then 13; the rows sum to 231 and 255, so they are not
    // percentages.
    static constexpr ItemWeightRows kItemWeights{{5, 5, 10, 3, 3, 35, 90, 20, 0, 15, 15, 0, 30, 0, 0},
                                                 {200, 0, 0, 0, 10, 20, 10, 10, 5, 0, 0, 0, 0}};

    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
    void Cds1MonsterStatus() override { hacks::SetNoDropRate3Types181To183And286To288(monsterStatus); }
    void Cds1Item() override { WriteItemWeightRows(kItemWeights); }
    void Cds1House() override { hacks::SetSection7RowsOnFloors1To20(); }
    void SetItemPopControlData() override { FillItemPopData(itemPop, kShareItem3GrassItemRows); }
};

}  // namespace hacks
