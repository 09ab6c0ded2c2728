#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoMonisuta". Its own rules are not built yet.
class VeyraHackShibariHojoMonisuta
    : public hack::ProfiledHack<VeyraHackShibariHojoMonisuta, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShibariHojoMonisuta", .version = "1.0.6", .switches = {hack::kRepairPlace48Items}
    };
};

}  // namespace hacks
