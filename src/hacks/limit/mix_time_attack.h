#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "MixTimeAttack": the total-turn counter stands at 1 for 85
// minutes of play time, then ends the run; synthesizing monsters give
// weapons and shields seals from their materials.
class VeyraHackMixTimeAttack : public hack::ProfiledHack<VeyraHackMixTimeAttack, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "MixTimeAttack",
                                                .version = "1.0.4",
                                                .dungeons = {game::kDungeonGachinkoManpokei,
                                                             game::kDungeonManpoNoKeiken},
                                                .tsuboMerge = game::TsuboMergeMode::kEmptyPots};

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetItemPopControlData() override;
    void InitTokushuGouseiTable() override;
};

}  // namespace hacks
