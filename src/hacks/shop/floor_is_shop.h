#pragma once

// FloorIsShop: its rules are in floor_is_shop.cpp.

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Shop" > "FloorIsShop": what newly comes into the hero's hands is
// unpaid shop goods, and shopkeepers and guards have fixed strengths.
class VeyraHackFloorIsShop : public hack::ProfiledHack<VeyraHackFloorIsShop, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "FloorIsShop", .version = "1.0.8", .dungeons = game::kDungeonGroupC
    };

    // A new item the hero carries becomes carried shop goods, but a single
    // thrown item.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Unmarked shopkeepers of levels 1-3 and guards (species 74, 75) take
    // their fixed status; species 75 is fast on about one draw in three.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
