#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/share_weapon_shield2020.h"
#include "hack/shared_answers.h"
#include "hacks/common/registration_bodies.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlus2020". Its own rules are not built yet.
class VeyraHackMonsterPlus2020 : public hacks::VeyraHackShareWeaponShield2020 {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches1_7_8.Has(n); }
    int Init() override { return Register2020Items(*this); }
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
};

}  // namespace hacks
