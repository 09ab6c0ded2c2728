#pragma once

#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "Washlet" > "WashletSimple". Its own rules are not built yet.
class VeyraHackWashletSimple : public hack::ProfiledHack<VeyraHackWashletSimple, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "WashletSimple", .version = "1.0.3", .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) override {
        return hacks::KillHeroAfterPlayTimeLimit(obj);
    }
};

}  // namespace hacks
