#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "Labyrinth". Its own rules are not built yet.
class VeyraHackLabyrinth : public hack::ProfiledHack<VeyraHackLabyrinth, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Labyrinth", .version = "1.1.9", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
