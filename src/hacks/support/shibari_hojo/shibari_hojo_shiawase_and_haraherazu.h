#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoShiawaseAndHaraherazu". Its own rules are not built yet.
class VeyraHackShibariHojoShiawaseAndHaraherazu
    : public hack::ProfiledHack<VeyraHackShibariHojoShiawaseAndHaraherazu, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShibariHojoShiawaseAndHaraherazu", .version = "1.0.6", .switches = {hack::kRepairPlace48Items}
    };
};

}  // namespace hacks
