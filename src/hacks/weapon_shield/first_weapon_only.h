#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Weapon/Shield" > "FirstWeaponOnly". Its own rules are not built yet.
class VeyraHackFirstWeaponOnly : public hack::ProfiledHack<VeyraHackFirstWeaponOnly, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "FirstWeaponOnly", .version = "1.0.2", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
