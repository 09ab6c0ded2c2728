#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Synthesis" > "SpecialSynthesisPlus" > "SpecialSynthesisPlus2": seals synthesized into an unequipped
// weapon or shield trade for stronger seals, make weapons and shields with ready-made seal sets, or spell
// words that turn it into bracelets, a staff or special shields.
class VeyraHackSpecialSynthesisPlus2
    : public hack::ProfiledHack<VeyraHackSpecialSynthesisPlus2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SpecialSynthesisPlus2", .version = "1.0.1", .dungeons = game::kDungeonGroupAWithKarakuriAndIttidannketu
    };

    // ---- special_synthesis_plus2.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
