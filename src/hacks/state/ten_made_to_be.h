#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "TenMadeToBe". Its own rules are not built yet.
class VeyraHackTenMadeToBe : public hack::ProfiledHack<VeyraHackTenMadeToBe, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TenMadeToBe", .version = "1.0.2", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
