#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "DevilKangaroo". Its own rules are not built yet.
class VeyraHackDevilKangaroo : public hack::ProfiledHack<VeyraHackDevilKangaroo, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "DevilKangaroo", .version = "1.0.2", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
