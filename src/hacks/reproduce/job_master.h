#pragma once

#include <string>
#include <array>
#include <cstdint>

#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "JobMaster". Its rules are not built yet: selected, it changes nothing beyond
// what the driver does for every hack.
class VeyraHackJobMaster : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;

    // The latest job event, shown at the end of the information text.
    std::string eventText;
    // One per consumable custom item: 1 once the heroine used it.
    std::array<std::uint8_t, 12> itemUsedFlags{};
};

}  // namespace hacks
