#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "HurryUp" > "FuryUp". Its own rules are not built yet.
class VeyraHackFuryUp : public hack::ProfiledHack<VeyraHackFuryUp, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "FuryUp", .version = "1.0.3", .dungeons = game::kDungeonGroupC};
};

}  // namespace hacks
