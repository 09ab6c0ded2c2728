#pragma once

#include <string>

#include "hacks/common/object_hooks.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "Washlet" > "WashletSimple". Its own rules are not built yet.
class VeyraHackWashletSimple : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches7_8_11.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_3; }
    Mask ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) override {
        return hacks::KillHeroAfterPlayTimeLimit(obj);
    }
};

}  // namespace hacks
