#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "Washlet" > "Washlet". Its own rules are not built yet.
class VeyraHackWashlet : public hack::ProfiledHack<VeyraHackWashlet, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Washlet", .version = "1.0.4", .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };

    void Cds1MonsterStatus() override { hacks::ClearDropTypes286To288(monsterStatus); }
};

}  // namespace hacks
