#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Synthesis" > "VarietyMix". Its own rules are not built yet.
class VeyraHackVarietyMix : public hack::ProfiledHack<VeyraHackVarietyMix, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "VarietyMix", .version = "1.0.10", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
