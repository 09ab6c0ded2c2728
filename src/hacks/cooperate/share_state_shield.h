/*
 * Sets up the shield half of the ShareState pair from constant profile and weight data plus the
 * item rows built in share_state.h.
 */
#pragma once

#include "hacks/cooperate/share_state.h"

namespace hacks {

// Menu "Cooperate" > "ShareState" > "ShareState-Shield".
class VeyraHackShareStateShield : public hack::ProfiledHack<VeyraHackShareStateShield, VeyraHackShareState> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareState-Shield", .version = "1.1.3", .dungeons = {game::kDungeonUraHakuja},
        .alwaysNetworked = kShareStateNetwork, .shareStateIds = kShareStateIds
    };
    // The first two weights are 0 and 25 here, against 30 and 0 on the weapon side.
    static constexpr ItemWeightRows kItemWeights{{0, 25, 5, 0, 0, 26, 65, 65, 0, 0, 20, 0, 30, 0, 0},
                                                 {200, 0, 10, 20, 10, 10, 10, 10, 0, 0, 0, 0, 0}};

    void Cds1Item() override { WriteItemWeightRows(kItemWeights); }
    void SetItemPopControlData() override { FillItemPopData(itemPop, kShareStateShieldItemRows); }
    // The weapon side's class has no such override.
    void Cds1MonsterStatus() override { hacks::SetNoDropRate3Types181To183And286To288(monsterStatus); }
};

}  // namespace hacks
