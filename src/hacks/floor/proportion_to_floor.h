#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "ProportionToFloor". Its own rules are not built yet.
class VeyraHackProportionToFloor
    : public hack::ProfiledHack<VeyraHackProportionToFloor, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ProportionToFloor", .version = "1.0.4", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
