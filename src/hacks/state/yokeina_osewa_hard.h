#pragma once

#include "hacks/state/yokeina_osewa.h"

namespace hacks {

// Menu "State" > "Capacity" > "YokeinaOsewaHard". Its own rules are not built yet.
class VeyraHackYokeinaOsewaHard : public hack::ProfiledHack<VeyraHackYokeinaOsewaHard, VeyraHackYokeinaOsewa> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YokeinaOsewaHard", .version = "1.0.5", .dungeons = {game::kDungeonUraHakuja}
    };
};

}  // namespace hacks
