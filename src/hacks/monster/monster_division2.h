#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterDivision" > "MonsterDivision2". Its own rules are not built yet.
class VeyraHackMonsterDivision2 : public hack::ProfiledHack<VeyraHackMonsterDivision2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterDivision2", .version = "1.0.1", .dungeons = {game::kDungeonUraHakuja}
    };
};

}  // namespace hacks
