#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "ChouhiHard" > "ChouhiHard2". Its own rules are not built yet.
class VeyraHackChouhiHard2 : public hack::ProfiledHack<VeyraHackChouhiHard2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChouhiHard2", .version = "1.1.8", .dungeons = {game::kDungeonChouhi}
    };

    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKind17); }
};

}  // namespace hacks
