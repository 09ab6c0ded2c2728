#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "TukotaTimeAttack" > "TukotaTimeAttackSeme". Its own rules are not built yet.
class VeyraHackTukotaTimeAttackSeme
    : public hack::ProfiledHack<VeyraHackTukotaTimeAttackSeme, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "TukotaTimeAttackSeme", .version = "1.0.3"};
};

}  // namespace hacks
