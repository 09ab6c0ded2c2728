#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ItemConfig". Its own rules are not built yet.
class VeyraHackItemConfig : public hack::ProfiledHack<VeyraHackItemConfig, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "ItemConfig", .version = "1.0.8"};
};

}  // namespace hacks
