#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlus2": every monster strengthened
// once by a table without random rows.
class VeyraHackMonsterPlus2 : public hack::ProfiledHack<VeyraHackMonsterPlus2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterPlus2", .version = "1.0.2", .dungeons = game::kDungeonGroupC
    };

    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
