#pragma once

#include <string>

#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Cooperate" > "ShareWeaponShield2020" > "ShareWeaponShield2020-Shield". Its rules are not built yet:
// selected, it changes nothing beyond what the driver does for every hack.
class VeyraHackShareWeaponShield2020Shield : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
