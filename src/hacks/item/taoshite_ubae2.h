#pragma once

#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "TaoshiteUbae" > "TaoshiteUbae2". Its own rules are not built yet.
class VeyraHackTaoshiteUbae2 : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches7_8_11.Has(n); }
};

}  // namespace hacks
