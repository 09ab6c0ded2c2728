#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "HanbunTimeAttack". Its own rules are not built yet.
class VeyraHackHanbunTimeAttack : public hack::ProfiledHack<VeyraHackHanbunTimeAttack, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "HanbunTimeAttack", .version = "1.0.1"};
};

}  // namespace hacks
