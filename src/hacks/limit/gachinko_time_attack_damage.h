#pragma once

#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "GachinkoTimeAttack+Damage". Its own rules are not built yet.
class VeyraHackGachinkoTimeAttackDamage : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_4; }
};

}  // namespace hacks
