#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "SuddenDeath" > "SuddenDeath80". Its own rules are not built yet.
class VeyraHackSuddenDeath80 : public hack::ProfiledHack<VeyraHackSuddenDeath80, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SuddenDeath80", .version = "1.0.6", .dungeons = game::kDungeonGroupC
    };

    int AddHaveItem() override { return hacks::AddIdentifiedItem(202); }
};

}  // namespace hacks
