#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "SuddenDeath" > "SuddenDeath50". Its own rules are not built yet.
class VeyraHackSuddenDeath50 : public hack::ProfiledHack<VeyraHackSuddenDeath50, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SuddenDeath50", .version = "1.0.6", .dungeons = game::kDungeonGroupC
    };

    int AddHaveItem() override { return hacks::AddIdentifiedItem(202); }
};

}  // namespace hacks
