#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoMino_ono". Its own rules are not built yet.
class VeyraHackShibariHojoMino_ono
    : public hack::ProfiledHack<VeyraHackShibariHojoMino_ono, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShibariHojoMino_ono", .version = "1.0.6", .switches = {hack::kRepairPlace48Items}
    };
};

}  // namespace hacks
