#pragma once

// The common base of the two ShareWeaponShield hacks: their shared answers
// and monster pop data.

#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

class VeyraHackShareWeaponShield : public hack::VeyraHackNormalHackBase {
public:
    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
};

}  // namespace hacks
