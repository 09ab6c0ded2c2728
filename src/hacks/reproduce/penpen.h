#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Penpen". Its own rules are not built yet.
class VeyraHackPenpen : public hack::ProfiledHack<VeyraHackPenpen, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Penpen", .version = "1.0.3", .dungeons = game::kDungeonGroupC};
};

}  // namespace hacks
