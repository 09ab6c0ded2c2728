#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "Capacity" > "YokeinaOsewaHard". Its own rules are not built yet.
class VeyraHackYokeinaOsewaHard : public hack::ProfiledHack<VeyraHackYokeinaOsewaHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YokeinaOsewaHard", .version = "1.0.5", .dungeons = {game::kDungeonUraHakuja}
    };
};

}  // namespace hacks
