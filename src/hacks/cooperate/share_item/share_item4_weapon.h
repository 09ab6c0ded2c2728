/*
 * Sets up the ShareItem4 role that pairs weapon-side weights and item rows with the shortest
 * no-drop list of its family. Each hook makes one helper call and does not call the base version,
 * so whatever a base class does in an overridden hook is replaced.
 */
#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/item_weights.h"
#include "hacks/cooperate/share_item/share_item_x.h"
#include "hacks/cooperate/share_item/share_item_x_item_rows.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem4" > "ShareItem4-Weapon".
class VeyraHackShareItem4Weapon : public hack::ProfiledHack<VeyraHackShareItem4Weapon, VeyraHackShareItem4> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItem4-Weapon", .version = "1.0.1", .dungeons = {game::kDungeonUraHakuja},
        .sendItemMode = hack::VeyraHackNetwork::SendItemData::kRing, .alwaysNetworked = kShareItem4Network
    };
    // A value's place decides what it weighs, so inserting one in the middle would shift all that
    // follow.
    static constexpr ItemWeightRows kItemWeights{{56, 0, 20, 0, 0, 20, 100, 0, 0, 0, 20, 0, 20, 0, 0},
                                                 {210, 10, 0, 0, 24, 20, 1, 5, 0, 0, 0, 0, 0}};

    void Cds1Item() override { WriteItemWeightRows(kItemWeights); }
    // The list has a single entry, types 259-264; this hook leaves types 181-183 and 286-288
    // alone.
    void Cds1MonsterStatus() override { SetNoDropsRate3<kShareItem4WeaponNoDrops>(monsterStatus); }
    void Cds1House() override { hacks::SetSection7RowsOnFloors1To20(); }
    void SetItemPopControlData() override { FillItemPopData(itemPop, kShareItem4WeaponItemRows); }
};

}  // namespace hacks
