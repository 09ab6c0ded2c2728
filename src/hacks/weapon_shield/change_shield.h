#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Weapon/Shield" > "ChangeShield". Its own rules are not built yet.
class VeyraHackChangeShield : public hack::ProfiledHack<VeyraHackChangeShield, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChangeShield", .version = "1.0.4", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
