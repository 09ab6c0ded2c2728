#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "DonsokuLife". Its own rules are not built yet.
class VeyraHackDonsokuLife : public hack::ProfiledHack<VeyraHackDonsokuLife, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "DonsokuLife", .version = "1.0.5", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
