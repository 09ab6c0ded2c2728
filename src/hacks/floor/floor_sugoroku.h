#pragma once

#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "FloorSugoroku": every newly reached floor is renumbered by
// a throw of 0 to 5 added to it, bouncing back from the last floor.
class VeyraHackFloorSugoroku : public hack::ProfiledHack<VeyraHackFloorSugoroku, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "FloorSugoroku", .version = "1.0.3", .dungeons = game::kDungeonGroupA
    };

    // The floor the last throw gave (the floor first seen, 1 on a new
    // adventure); 0 until the hack sees a floor. No floor is thrown for twice.
    std::int32_t lastRolledFloor = 0;

    // ---- floor_numbers.cpp
    int Init() override;
    Mask ObjConvertDungeonState(ObjView obj, GameAddress objAddress) override;
};

}  // namespace hacks
