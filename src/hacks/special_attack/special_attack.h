#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "SpecialAttack". Its own rules are not built yet.
class VeyraHackSpecialAttack : public hack::ProfiledHack<VeyraHackSpecialAttack, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SpecialAttack", .version = "1.0.10", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
