#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Seal/Resonance" > "NoSeal" > "NoSealEasy". Its own rules are not built yet.
class VeyraHackNoSealEasy : public hack::ProfiledHack<VeyraHackNoSealEasy, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NoSealEasy", .version = "1.0.6", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
