#pragma once

#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "Washlet" > "Washlet". Its own rules are not built yet.
class VeyraHackWashlet : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches7_8_11.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_4; }
    void Cds1MonsterStatus() override { hacks::ClearDropTypes286To288(monsterStatus); }
};

}  // namespace hacks
