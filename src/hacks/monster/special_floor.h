#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "SpecialFloor". Its own rules are not built yet.
class VeyraHackSpecialFloor : public hack::ProfiledHack<VeyraHackSpecialFloor, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SpecialFloor", .version = "1.0.5", .dungeons = {game::kDungeonUraHakuja}
    };
};

}  // namespace hacks
