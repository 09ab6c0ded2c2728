#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "CrossingGhosts". Its own rules are not built yet.
class VeyraHackCrossingGhosts : public hack::ProfiledHack<VeyraHackCrossingGhosts, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "CrossingGhosts", .version = "1.0.2", .dungeons = {game::kDungeonMumyouJigoku}
    };
};

}  // namespace hacks
