#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoGurakan". Its own rules are not built yet.
class VeyraHackShibariHojoGurakan
    : public hack::ProfiledHack<VeyraHackShibariHojoGurakan, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShibariHojoGurakan", .version = "1.0.6", .switches = {hack::kRepairPlace48Items}
    };
};

}  // namespace hacks
