#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "TukotaTimeAttack" > "TukotaTimeAttackNige". Its own rules are not built yet.
class VeyraHackTukotaTimeAttackNige
    : public hack::ProfiledHack<VeyraHackTukotaTimeAttackNige, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "TukotaTimeAttackNige", .version = "1.0.3"};
};

}  // namespace hacks
