#pragma once

#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoText". Its own rules are not built yet.
class VeyraHackShibariHojoText : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches8.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_6; }
};

}  // namespace hacks
