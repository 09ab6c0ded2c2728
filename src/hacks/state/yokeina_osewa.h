#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "Capacity" > "YokeinaOsewa". Its own rules are not built yet.
class VeyraHackYokeinaOsewa : public hack::ProfiledHack<VeyraHackYokeinaOsewa, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YokeinaOsewa", .version = "1.0.6", .dungeons = {game::kDungeonUraHakuja}
    };
};

}  // namespace hacks
