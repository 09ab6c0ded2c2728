#pragma once

// MonsterDivision: the monsters of 44 enemy families split when damaged (they
// take the damaged-routine that family 83 runs at levels 2 and 3).

#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterDivision" > "MonsterDivision".
class VeyraHackMonsterDivision : public hack::ProfiledHack<VeyraHackMonsterDivision, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterDivision", .version = "1.0.1", .dungeons = game::kDungeonGroupC
    };

    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

// The monster rule of both division hacks: a new or changed monster of a
// dividing family gets the dividing damaged-routine; the main fields' mask,
// else 0.
game::WriteBackMask ApplyDivisionRule(game::ObjView monster);

}  // namespace hacks
