#pragma once

#include <string>

#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "QuarterHamabe". Its rules are not built yet: selected, it changes nothing
// beyond what the driver does for every hack.
class VeyraHackQuarterHamabe : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
};

// Menu "Reproduce" > "Kovra" > "QuarterHamabeHard". Its rules are not built yet: selected, it changes
// nothing beyond what the driver does for every hack.
class VeyraHackQuarterHamabeHard : public VeyraHackQuarterHamabe {
public:
    std::string GetHackName() const override;
};

// Menu "Reproduce" > "Kovra" > "QHFrightNight". Its rules are not built yet: selected, it changes nothing
// beyond what the driver does for every hack.
class VeyraHackQHFrightNight : public VeyraHackQuarterHamabeHard {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
