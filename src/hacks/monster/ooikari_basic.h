#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Ooikari" > "OoikariBasic". Its own rules are not built yet.
class VeyraHackOoikariBasic : public hack::ProfiledHack<VeyraHackOoikariBasic, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OoikariBasic", .version = "1.0.3", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
