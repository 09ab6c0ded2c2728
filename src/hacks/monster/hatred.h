#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Hatred". Its own rules are not built yet.
class VeyraHackHatred : public hack::ProfiledHack<VeyraHackHatred, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Hatred", .version = "1.0.5", .dungeons = game::kDungeonGroupA};
};

}  // namespace hacks
