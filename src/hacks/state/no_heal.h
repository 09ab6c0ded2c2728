#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "NoHeal". Its own rules are not built yet.
class VeyraHackNoHeal : public hack::ProfiledHack<VeyraHackNoHeal, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "NoHeal", .version = "1.0.2", .dungeons = game::kDungeonGroupA};
};

}  // namespace hacks
