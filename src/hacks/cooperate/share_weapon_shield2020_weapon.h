/*
 * Answers the weapon side's switches, registers the 2020 items in Init and clears every Higi at
 * the start through ChangeHigi, all by direct overrides on the shared 2020 base.
 */
#pragma once

#include <cstdint>
#include <string>

#include "hack/shared/floor_start_bodies.h"
#include "hack/shared/share_weapon_shield2020.h"
#include "hack/shared/shared_answers.h"
#include "hacks/shared/registration_bodies.h"

namespace hacks {

// Menu "Cooperate" > "ShareWeaponShield2020" > "ShareWeaponShield2020-Weapon". Its own rules are not built
// yet.
class VeyraHackShareWeaponShield2020Weapon : public hack::VeyraHackShareWeaponShield2020 {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches1_7_8_11.Has(n); }
    int Init() override { return Register2020Items(*this); }
    void ChangeHigi() override { hack::ClearAllHigiAtStart(); }
};

}  // namespace hacks
