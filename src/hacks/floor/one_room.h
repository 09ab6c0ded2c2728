#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "OneRoom". Its own rules are not built yet.
class VeyraHackOneRoom : public hack::ProfiledHack<VeyraHackOneRoom, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OneRoom", .version = "1.1.4", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
