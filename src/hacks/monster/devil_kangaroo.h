#pragma once

// DevilKangaroo: deep down, one enemy monster in 16 that comes onto the
// floor takes the routines of the devil kangaroo (monster type 264).

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "DevilKangaroo".
class VeyraHackDevilKangaroo : public hack::ProfiledHack<VeyraHackDevilKangaroo, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "DevilKangaroo", .version = "1.0.2", .dungeons = game::kDungeonGroupC
    };

    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
