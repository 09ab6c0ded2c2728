#pragma once

#include "hacks/monster/monsterplus/monster_plus.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusEasy": the monsters of
// MonsterPlus, and new weapons, shields, staffs and pots in the player's
// favour.
class VeyraHackMonsterPlusEasy : public hack::ProfiledHack<VeyraHackMonsterPlusEasy, VeyraHackMonsterPlus> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterPlusEasy", .version = "1.0.3", .dungeons = game::kDungeonGroupC
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
