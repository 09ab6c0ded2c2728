#pragma once

#include <cstdint>
#include <string>

#include "hacks/cooperate/share_weapon_shield.h"

namespace hacks {

// Menu "Cooperate" > "ShareWeaponShield" > "ShareWeaponShield-Weapon". Its rules are not built yet:
// selected, it changes nothing beyond what the driver does for every hack.
class VeyraHackShareWeaponShieldWeapon : public VeyraHackShareWeaponShield {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
