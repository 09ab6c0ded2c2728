#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlus": every monster strengthened
// once by species and level.
class VeyraHackMonsterPlus : public hack::ProfiledHack<VeyraHackMonsterPlus, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterPlus", .version = "1.0.13", .dungeons = game::kDungeonGroupC
    };

    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
