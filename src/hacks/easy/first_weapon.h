#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Easy" > "FirstWeapon". Its own rules are not built yet.
class VeyraHackFirstWeapon : public hack::ProfiledHack<VeyraHackFirstWeapon, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "FirstWeapon", .version = "1.0.3", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
