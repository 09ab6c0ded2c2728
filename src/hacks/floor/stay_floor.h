#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "StayFloor": on floors 40, 45, 50 and so on the hero does
// not get hungry, and arriving on the floor after one raises the hero's
// maximum strength and HP after at least 1000 turns there and lowers them
// otherwise. At 1300 turns on a floor plain monsters may turn into thieves
// and the monsters' status effects last. New weapons may become a sealed
// wooden sword; staffs come with 2 to 5 charges.
class VeyraHackStayFloor : public hack::ProfiledHack<VeyraHackStayFloor, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "StayFloor", .version = "1.0.6", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges
    };

    // ---- stay_floor.cpp
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
