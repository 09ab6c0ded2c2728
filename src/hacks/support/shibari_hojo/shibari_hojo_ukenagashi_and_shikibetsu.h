#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoUkenagashiAndShikibetsu". Its own rules are not built yet.
class VeyraHackShibariHojoUkenagashiAndShikibetsu
    : public hack::ProfiledHack<VeyraHackShibariHojoUkenagashiAndShikibetsu, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShibariHojoUkenagashiAndShikibetsu", .version = "1.0.6", .switches = {hack::kRepairPlace48Items}
    };
};

}  // namespace hacks
