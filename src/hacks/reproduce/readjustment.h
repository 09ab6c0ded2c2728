#pragma once

#include <string>

#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "Readjustment". Its rules are not built yet: selected, it changes nothing
// beyond what the driver does for every hack.
class VeyraHackReadjustment : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
};

// Menu "Reproduce" > "Other" > "ReadjustmentHard". Its rules are not built yet: selected, it changes nothing
// beyond what the driver does for every hack.
class VeyraHackReadjustmentHard : public VeyraHackReadjustment {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
