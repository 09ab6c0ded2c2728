#pragma once

#include <cstdint>
#include <string>

#include "hacks/cooperate/share_weapon_shield/share_weapon_shield.h"

namespace hacks {

// Menu "Cooperate" > "ShareWeaponShield" > "ShareWeaponShield-Weapon". Its own rules are not built yet.
class VeyraHackShareWeaponShieldWeapon : public VeyraHackShareWeaponShield {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
