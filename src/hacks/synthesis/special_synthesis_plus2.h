#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Synthesis" > "SpecialSynthesisPlus" > "SpecialSynthesisPlus2". Its own rules are not built yet.
class VeyraHackSpecialSynthesisPlus2
    : public hack::ProfiledHack<VeyraHackSpecialSynthesisPlus2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SpecialSynthesisPlus2", .version = "1.0.1", .dungeons = game::kDungeonGroupAWithKarakuriAndIttidannketu
    };
};

}  // namespace hacks
