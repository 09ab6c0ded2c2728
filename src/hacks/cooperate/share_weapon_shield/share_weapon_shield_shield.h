#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield.h"

namespace hacks {

// Menu "Cooperate" > "ShareWeaponShield" > "ShareWeaponShield-Shield". Its own rules are not built yet.
class VeyraHackShareWeaponShieldShield : public VeyraHackShareWeaponShield {
public:
    std::string GetHackName() const override;
    std::uint16_t Network_GetShareWsWeaponItemId() const override { return hack::kShareWsWeaponItemId15; }
};

}  // namespace hacks
