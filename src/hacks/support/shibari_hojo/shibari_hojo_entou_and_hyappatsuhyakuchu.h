#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoEntouAndHyappatsuhyakuchu". Its own rules are not built yet.
class VeyraHackShibariHojoEntouAndHyappatsuhyakuchu
    : public hack::ProfiledHack<VeyraHackShibariHojoEntouAndHyappatsuhyakuchu, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShibariHojoEntouAndHyappatsuhyakuchu", .version = "1.0.6", .switches = {hack::kRepairPlace48Items}
    };
};

}  // namespace hacks
