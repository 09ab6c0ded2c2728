#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Weapon/Shield" > "Counter". Its own rules are not built yet.
class VeyraHackCounter : public hack::ProfiledHack<VeyraHackCounter, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Counter", .version = "1.0.2", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
