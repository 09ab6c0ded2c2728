#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Ooikari" > "Ooikari". Its own rules are not built yet.
class VeyraHackOoikari : public hack::ProfiledHack<VeyraHackOoikari, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Ooikari", .version = "1.0.11", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
