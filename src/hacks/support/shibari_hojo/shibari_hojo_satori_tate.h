#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoSatoriTate". Its own rules are not built yet.
class VeyraHackShibariHojoSatoriTate
    : public hack::ProfiledHack<VeyraHackShibariHojoSatoriTate, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShibariHojoSatoriTate", .version = "1.0.6", .switches = {hack::kRepairPlace48Items}
    };
};

}  // namespace hacks
