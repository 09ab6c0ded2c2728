#pragma once

#include <string>

#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "OoikariNightmareMPX" > "OoikariNightmareMPX". Its rules are not built yet: selected, it
// changes nothing beyond what the driver does for every hack.
class VeyraHackOoikariNightmareMPX : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
};

// Menu "Monster" > "OoikariNightmareMPX" > "OoikariNightmareMPXEasy". Its rules are not built yet: selected,
// it changes nothing beyond what the driver does for every hack.
class VeyraHackOoikariNightmareMPXEasy : public VeyraHackOoikariNightmareMPX {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
