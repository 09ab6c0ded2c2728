#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Synthesis" > "ChaosSynthesis". Its own rules are not built yet.
class VeyraHackChaosSynthesis : public hack::ProfiledHack<VeyraHackChaosSynthesis, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChaosSynthesis", .version = "1.0.6", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
