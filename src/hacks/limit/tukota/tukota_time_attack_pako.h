#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "TukotaTimeAttack" > "TukotaTimeAttackPako". Its own rules are not built yet.
class VeyraHackTukotaTimeAttackPako
    : public hack::ProfiledHack<VeyraHackTukotaTimeAttackPako, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "TukotaTimeAttackPako", .version = "1.0.2"};
};

}  // namespace hacks
