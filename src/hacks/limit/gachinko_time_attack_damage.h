#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "GachinkoTimeAttack+Damage". Its own rules are not built yet.
class VeyraHackGachinkoTimeAttackDamage
    : public hack::ProfiledHack<VeyraHackGachinkoTimeAttackDamage, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "GachinkoTimeAttack+Damage", .version = "1.0.4"};
};

}  // namespace hacks
