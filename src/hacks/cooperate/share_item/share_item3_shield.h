#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/cooperate/share_item/share_item_x.h"

namespace hacks {

// Menu "Cooperate" > "ShareItem3" > "ShareItem3-Shield". Its own rules are not built yet.
class VeyraHackShareItem3Shield : public hack::ProfiledHack<VeyraHackShareItem3Shield, VeyraHackShareItem3> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareItem3-Shield", .version = "1.1.4", .dungeons = {game::kDungeonUraHakuja},
        .removesReceivedItem = ShareItem3ShieldRefuses, .alwaysNetworked = kShareItem3Network
    };

    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
    void Cds1House() override { hacks::SetSection7RowsOnFloors1To20(); }
};

}  // namespace hacks
