#pragma once

// SpecialFloor: every floor from 30 to 99 features one to four monsters,
// added to the dungeon's own appearance table with a high weight.

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "SpecialFloor".
class VeyraHackSpecialFloor : public hack::ProfiledHack<VeyraHackSpecialFloor, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SpecialFloor", .version = "1.0.5", .dungeons = {game::kDungeonUraHakuja}
    };

    void SetMonsterPopControlData() override;
};

}  // namespace hacks
