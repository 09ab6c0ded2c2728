#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Weapon/Shield" > "ShieldAndMattock". Its own rules are not built yet.
class VeyraHackShieldAndMattock : public hack::ProfiledHack<VeyraHackShieldAndMattock, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShieldAndMattock", .version = "1.0.3", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
