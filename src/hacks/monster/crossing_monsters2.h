#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "CrossingMonsters2". Its own rules are not built yet.
class VeyraHackCrossingMonsters2
    : public hack::ProfiledHack<VeyraHackCrossingMonsters2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "CrossingMonsters2", .version = "1.0.2", .dungeons = {game::kDungeonUraHakuja}
    };
};

}  // namespace hacks
