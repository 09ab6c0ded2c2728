#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Seal/Resonance" > "RandomSealEffect". Its own rules are not built yet.
class VeyraHackRandomSealEffect : public hack::ProfiledHack<VeyraHackRandomSealEffect, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "RandomSealEffect", .version = "1.0.5", .dungeons = game::kDungeonGroupA, .subWindow = {12, 2}
    };
};

}  // namespace hacks
