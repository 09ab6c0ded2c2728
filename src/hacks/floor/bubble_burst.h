#pragma once

#include <string>

#include "hack/core/veyra_hack.h"

namespace hacks {

// The common base of its family; no menu entry of its own.
class VeyraHackBubbleBurstBase : public hack::VeyraHackNormalHackBase {
};

// Menu "Floor" > "BubbleBurst" > "BubbleBurst". Its rules are not built yet: selected, it changes nothing
// beyond what the driver does for every hack.
class VeyraHackBubbleBurst : public VeyraHackBubbleBurstBase {
public:
    std::string GetHackName() const override;
};

// Menu "Floor" > "BubbleBurst" > "BubbleBurstPrototype". Its rules are not built yet: selected, it changes
// nothing beyond what the driver does for every hack.
class VeyraHackBubbleBurstPrototype : public VeyraHackBubbleBurstBase {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
