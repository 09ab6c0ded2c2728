#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Synthesis" > "SpecialSynthesisPlus" > "SpecialSynthesisPlus": every found weapon is a club and every
// found shield a bronze shield (the special ones stay); seals synthesized into an unequipped one make the real
// weapons and shields.
class VeyraHackSpecialSynthesisPlus
    : public hack::ProfiledHack<VeyraHackSpecialSynthesisPlus, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SpecialSynthesisPlus", .version = "1.0.7", .dungeons = game::kDungeonGroupAWithKarakuriAndIttidannketu
    };

    // ---- special_synthesis_plus.cpp
    // New or changed weapons become kind 1 and shields kind 46, then the recipes.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1MonsterStatus() override { hacks::SetNoDropRate3Types181To183And286To288(monsterStatus); }
    // Clubs and bronze shields on the floors and in their shops; the normal shop keeps only those.
    void SetItemPopControlData() override;
};

}  // namespace hacks
