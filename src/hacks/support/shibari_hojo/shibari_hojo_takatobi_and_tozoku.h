#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoTakatobiAndTozoku". Its own rules are not built yet.
class VeyraHackShibariHojoTakatobiAndTozoku
    : public hack::ProfiledHack<VeyraHackShibariHojoTakatobiAndTozoku, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShibariHojoTakatobiAndTozoku", .version = "1.0.6", .switches = {hack::kRepairPlace48Items}
    };
};

}  // namespace hacks
