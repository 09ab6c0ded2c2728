#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MadMonster" > "MadMonster2". Its own rules are not built yet.
class VeyraHackMadMonster2 : public hack::ProfiledHack<VeyraHackMadMonster2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MadMonster2", .version = "1.0.3", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
