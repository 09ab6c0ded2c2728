#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterDivision" > "MonsterDivision". Its own rules are not built yet.
class VeyraHackMonsterDivision : public hack::ProfiledHack<VeyraHackMonsterDivision, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterDivision", .version = "1.0.1", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
