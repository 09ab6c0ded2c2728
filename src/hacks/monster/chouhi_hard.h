#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "ChouhiHard" > "ChouhiHard". Its own rules are not built yet.
class VeyraHackChouhiHard : public hack::ProfiledHack<VeyraHackChouhiHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChouhiHard", .version = "1.1.6", .dungeons = {game::kDungeonChouhi}
    };

    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKind17); }
};

}  // namespace hacks
