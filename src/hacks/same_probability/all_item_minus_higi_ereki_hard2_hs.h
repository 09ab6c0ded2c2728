#pragma once

#include <string>

#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "SameProbability" > "AllItemMinusHigiErekiHard2" > "AllItemMinusHigiEreki (HigiShop)". Its rules are
// not built yet: selected, it changes nothing beyond what the driver does for every hack.
class VeyraHackAllItemMinusHigiErekiHard2_hs : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
