#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "Capacity" > "Capacity". Its own rules are not built yet.
class VeyraHackCapacity : public hack::ProfiledHack<VeyraHackCapacity, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Capacity", .version = "1.0.6", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
