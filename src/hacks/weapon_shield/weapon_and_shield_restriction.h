#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Weapon/Shield" > "WeaponAndShieldRestriction". Its own rules are not built yet.
class VeyraHackWeaponAndShieldRestriction
    : public hack::ProfiledHack<VeyraHackWeaponAndShieldRestriction, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "WeaponAndShieldRestriction", .version = "1.0.1", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
