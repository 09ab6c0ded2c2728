#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "FloorSugoroku". Its own rules are not built yet.
class VeyraHackFloorSugoroku : public hack::ProfiledHack<VeyraHackFloorSugoroku, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "FloorSugoroku", .version = "1.0.3", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
