/*
 * Sets up the ShareItem4 role with the 150 peak in its first weight row. Unlike the ShareItem3
 * roles, its profile sets no filter on received kinds, and its base does not turn on shared
 * identification.
 */
#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/item_weights.h"
#include "hacks/cooperate/share_item/share_item_x.h"
#include "hacks/cooperate/share_item/share_item_x_item_rows.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem4" > "ShareItem4-Scroll".
class VeyraHackShareItem4Scroll : public hack::ProfiledHack<VeyraHackShareItem4Scroll, VeyraHackShareItem4> {
public:
    // The share id is 16 * 100 + 4115 = 5715, one above ShareItem3's, so the two families stay
    // apart.
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItem4-Scroll", .version = "1.0.1", .dungeons = {game::kDungeonUraHakuja},
        .sendItemMode = hack::VeyraHackNetwork::SendItemData::kRing, .alwaysNetworked = kShareItem4Network
    };
    static constexpr ItemWeightRows kItemWeights{{0, 0, 0, 0, 0, 20, 36, 150, 0, 0, 20, 0, 10, 0, 0},
                                                 {144, 0, 0, 80, 21, 20, 0, 5, 0, 0, 0, 0, 0}};

    void Cds1Item() override { WriteItemWeightRows(kItemWeights); }
    // The list is a template argument taken by reference, so it must have static storage; an
    // ordinary local array would not compile.
    void Cds1MonsterStatus() override { SetNoDropsRate3<kScrollSideNoDrops>(monsterStatus); }
    void Cds1House() override { hacks::SetSection7RowsOnFloors1To20(); }
    void SetItemPopControlData() override { FillItemPopData(itemPop, kShareItem4ScrollItemRows); }
};

}  // namespace hacks
