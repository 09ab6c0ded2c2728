#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "NoGrass" > "NoGrass". Its own rules are not built yet.
class VeyraHackNoGrass : public hack::ProfiledHack<VeyraHackNoGrass, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NoGrass", .version = "1.0.1", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
