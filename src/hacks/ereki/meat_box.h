#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "MeatBox": used Ereki boxes wither into weeds, companions
// live on the hero's values, scratched enemies die and some carry their box.
class VeyraHackMeatBox : public hack::ProfiledHack<VeyraHackMeatBox, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MeatBox", .version = "1.0.5", .dungeons = game::kDungeonGroupA
    };

    // ---- meat_box.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
