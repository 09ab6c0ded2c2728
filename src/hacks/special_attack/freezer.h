#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "Freezer" > "Freezer". Its own rules are not built yet.
class VeyraHackFreezer : public hack::ProfiledHack<VeyraHackFreezer, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Freezer", .version = "1.0.13", .dungeons = {game::kDungeonUraHakuja}
    };
};

}  // namespace hacks
