#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoKiduchi". Its own rules are not built yet.
class VeyraHackShibariHojoKiduchi
    : public hack::ProfiledHack<VeyraHackShibariHojoKiduchi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShibariHojoKiduchi", .version = "1.0.6", .switches = {hack::kRepairPlace48Items}
    };
};

}  // namespace hacks
