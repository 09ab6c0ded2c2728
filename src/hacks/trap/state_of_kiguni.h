#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Trap" > "StateOfKiguni". Its own rules are not built yet.
class VeyraHackStateOfKiguni : public hack::ProfiledHack<VeyraHackStateOfKiguni, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "StateOfKiguni", .version = "1.0.8", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
