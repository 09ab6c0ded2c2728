#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Frog". Its own rules are not built yet.
class VeyraHackFrog : public hack::ProfiledHack<VeyraHackFrog, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Frog", .version = "1.0.3", .dungeons = game::kDungeonGroupA};
};

}  // namespace hacks
