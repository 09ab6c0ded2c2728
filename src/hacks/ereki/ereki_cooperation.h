#pragma once

#include <string>

#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "ErekiCooperation". Its rules are not built yet: selected, it changes nothing beyond what
// the driver does for every hack.
class VeyraHackErekiCooperation : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;

    // The hero dies at the next hero hook; cleared on every new turn.
    bool deathPending = false;
    // The order for the Ereki companions, from the memo of a pot.
    std::string instructionText;
};

}  // namespace hacks
