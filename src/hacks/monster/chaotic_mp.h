#pragma once

#include <string>

#include "hack/core/sub_window_message_control.h"
#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "ChaoticMP+". Its rules are not built yet: selected, it changes nothing beyond what the
// driver does for every hack.
class VeyraHackChaoticMP : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;

    // The lines of the hack information window.
    hack::VeyraHackSubWindowMessageControl eventMessages;
};

}  // namespace hacks
