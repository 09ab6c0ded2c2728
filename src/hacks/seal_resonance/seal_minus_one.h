#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Seal/Resonance" > "SealMinusOne". Its own rules are not built yet.
class VeyraHackSealMinusOne : public hack::ProfiledHack<VeyraHackSealMinusOne, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SealMinusOne", .version = "1.0.2", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
