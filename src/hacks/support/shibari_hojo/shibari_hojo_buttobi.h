#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoButtobi". Its own rules are not built yet.
class VeyraHackShibariHojoButtobi
    : public hack::ProfiledHack<VeyraHackShibariHojoButtobi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShibariHojoButtobi", .version = "1.0.6", .switches = {hack::kRepairPlace48Items}
    };
};

}  // namespace hacks
