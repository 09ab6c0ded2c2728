#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Synthesis" > "SecurityPerikan". Its own rules are not built yet.
class VeyraHackSecurityPerikan : public hack::ProfiledHack<VeyraHackSecurityPerikan, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SecurityPerikan", .version = "1.0.9", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
