#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Synthesis" > "VarietyMix": bracelets, grasses, scrolls, staffs, pots
// and more give seals when synthesized into a weapon or shield, three seals
// 50 or 92 make a special weapon or shield, synthesis pots get 3 to 6 slots
// and changed Perikans move faster.
class VeyraHackVarietyMix : public hack::ProfiledHack<VeyraHackVarietyMix, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "VarietyMix",
                                                .version = "1.0.10",
                                                .dungeons = game::kDungeonGroupB,
                                                .tsuboMerge = game::TsuboMergeMode::kEmpty};

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetMonsterPopControlData() override;
    void InitTokushuGouseiTable() override;
};

}  // namespace hacks
