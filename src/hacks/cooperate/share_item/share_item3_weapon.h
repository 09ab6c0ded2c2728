#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/cooperate/share_item/share_item_x.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem3" > "ShareItem3-Weapon". Its own rules are not built yet.
class VeyraHackShareItem3Weapon : public hack::ProfiledHack<VeyraHackShareItem3Weapon, VeyraHackShareItem3> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItem3-Weapon", .version = "1.1.4", .dungeons = {game::kDungeonUraHakuja},
        .removesReceivedItem = ShareItem3WeaponRefuses, .alwaysNetworked = kShareItem3Network
    };

    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
    void Cds1House() override { hacks::SetSection7RowsOnFloors1To20(); }
};

}  // namespace hacks
