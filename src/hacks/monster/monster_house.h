#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterHouse". Its own rules are not built yet.
class VeyraHackMonsterHouse : public hack::ProfiledHack<VeyraHackMonsterHouse, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterHouse", .version = "1.0.2", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
