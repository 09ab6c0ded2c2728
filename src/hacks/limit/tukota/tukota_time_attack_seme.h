#pragma once

#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "TukotaTimeAttack" > "TukotaTimeAttackSeme". Its own rules are not built yet.
class VeyraHackTukotaTimeAttackSeme : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_3; }
};

}  // namespace hacks
