#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "GachinkoTimeAttack". Its own rules are not built yet.
class VeyraHackGachinkoTimeAttack
    : public hack::ProfiledHack<VeyraHackGachinkoTimeAttack, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "GachinkoTimeAttack", .version = "1.0.1"};
};

}  // namespace hacks
