#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoHokotate". Its own rules are not built yet.
class VeyraHackShibariHojoHokotate
    : public hack::ProfiledHack<VeyraHackShibariHojoHokotate, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShibariHojoHokotate", .version = "1.0.6", .switches = {hack::kRepairPlace48Items}
    };
};

}  // namespace hacks
