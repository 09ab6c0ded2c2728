#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Cooperate" > "ShareState" > "ShareState-Weapon". Its own rules are not built yet.
class VeyraHackShareStateWeapon : public hack::ProfiledHack<VeyraHackShareStateWeapon, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShareState-Weapon", .version = "1.1.3", .dungeons = {game::kDungeonUraHakuja}
    };
};

}  // namespace hacks
