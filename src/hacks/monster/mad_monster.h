#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MadMonster" > "MadMonster". Its own rules are not built yet.
class VeyraHackMadMonster : public hack::ProfiledHack<VeyraHackMadMonster, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MadMonster", .version = "1.0.4", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
