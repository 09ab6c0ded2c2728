#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoText". Its own rules are not built yet.
class VeyraHackShibariHojoText : public hack::ProfiledHack<VeyraHackShibariHojoText, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShibariHojoText", .version = "1.0.6", .switches = {hack::kRepairPlace48Items}
    };
};

}  // namespace hacks
