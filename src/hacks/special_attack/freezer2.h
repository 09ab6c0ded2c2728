#pragma once

#include <cstdint>
#include <string>

#include "hacks/special_attack/freezer.h"

namespace hacks {

// Menu "SpecialAttack" > "Freezer" > "Freezer2". Its rules are not built yet: selected, it changes nothing
// beyond what the driver does for every hack.
class VeyraHackFreezer2 : public VeyraHackFreezer {
public:
    std::string GetHackName() const override;

    // The experience value written into one monster kind's status, by which its monsters are recognised.
    std::uint16_t experienceMark = 3150;
};

}  // namespace hacks
