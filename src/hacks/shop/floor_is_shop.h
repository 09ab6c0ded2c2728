#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Shop" > "FloorIsShop". Its own rules are not built yet.
class VeyraHackFloorIsShop : public hack::ProfiledHack<VeyraHackFloorIsShop, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "FloorIsShop", .version = "1.0.8", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
