#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Ooikari" > "OoikariEasy". Its own rules are not built yet.
class VeyraHackOoikariEasy : public hack::ProfiledHack<VeyraHackOoikariEasy, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OoikariEasy", .version = "1.0.8", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
