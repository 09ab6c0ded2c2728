#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "SelectTimeAttack". Its own rules are not built yet.
class VeyraHackSelectTimeAttack : public hack::ProfiledHack<VeyraHackSelectTimeAttack, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SelectTimeAttack", .version = "1.0.3", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
