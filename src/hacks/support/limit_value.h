#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "LimitValue". Its own rules are not built yet.
class VeyraHackLimitValue : public hack::ProfiledHack<VeyraHackLimitValue, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "LimitValue", .version = "1.0.2"};
};

}  // namespace hacks
