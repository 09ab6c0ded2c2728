#pragma once

#include <string>

#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "Labyrinth". Its rules are not built yet: selected, it changes nothing beyond what the
// driver does for every hack.
class VeyraHackLabyrinth : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
