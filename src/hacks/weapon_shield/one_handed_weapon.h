#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Weapon/Shield" > "OneHandedWeapon". Its own rules are not built yet.
class VeyraHackOneHandedWeapon : public hack::ProfiledHack<VeyraHackOneHandedWeapon, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OneHandedWeapon", .version = "1.0.2", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
