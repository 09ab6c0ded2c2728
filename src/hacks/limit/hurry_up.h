#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "HurryUp" > "HurryUp". Its own rules are not built yet.
class VeyraHackHurryUp : public hack::ProfiledHack<VeyraHackHurryUp, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "HurryUp", .version = "1.0.3", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
