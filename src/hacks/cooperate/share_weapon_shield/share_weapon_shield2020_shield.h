/*
 * Answers the shield side's questions through direct overrides instead of a HackProfile, so
 * switches and the weapon item id are given here one by one.
 */
#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/share_weapon_shield2020.h"
#include "hack/shared_answers.h"
#include "hacks/common/registration_bodies.h"

namespace hacks {

// Menu "Cooperate" > "ShareWeaponShield2020" > "ShareWeaponShield2020-Shield". Its own rules are not built
// yet.
class VeyraHackShareWeaponShield2020Shield : public hacks::VeyraHackShareWeaponShield2020 {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches1_7_8_11.Has(n); }
    std::uint16_t Network_GetShareWsWeaponItemId() const override { return hack::kShareWsWeaponItemId15; }
    // Hands the result of Register2020Items back as its own.
    int Init() override { return Register2020Items(*this); }
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
};

}  // namespace hacks
