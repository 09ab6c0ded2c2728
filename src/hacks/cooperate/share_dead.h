#pragma once

#include <string>

#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Cooperate" > "ShareDead". Its rules are not built yet: selected, it changes nothing beyond what the
// driver does for every hack.
class VeyraHackShareDead : public hack::VeyraHack {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
