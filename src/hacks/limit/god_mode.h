#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "GodMode" > "GodMode". Its own rules are not built yet.
class VeyraHackGodMode : public hack::ProfiledHack<VeyraHackGodMode, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GodMode", .version = "1.1.4", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
