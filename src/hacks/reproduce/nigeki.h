#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Nigeki". Its own rules are not built yet.
class VeyraHackNigeki : public hack::ProfiledHack<VeyraHackNigeki, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Nigeki", .version = "1.1.7", .dungeons = game::kDungeonGroupA};
};

}  // namespace hacks
