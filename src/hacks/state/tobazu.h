#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "Tobazu". Its own rules are not built yet.
class VeyraHackTobazu : public hack::ProfiledHack<VeyraHackTobazu, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Tobazu", .version = "1.0.1", .dungeons = game::kDungeonGroupC};
};

}  // namespace hacks
