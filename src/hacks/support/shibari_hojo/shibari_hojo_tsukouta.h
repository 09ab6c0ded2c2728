#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoTsukouta". Its own rules are not built yet.
class VeyraHackShibariHojoTsukouta
    : public hack::ProfiledHack<VeyraHackShibariHojoTsukouta, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShibariHojoTsukouta", .version = "1.0.6", .switches = {hack::kRepairPlace48Items}
    };
};

}  // namespace hacks
