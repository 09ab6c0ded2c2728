#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoYokumieAndToushi". Its own rules are not built yet.
class VeyraHackShibariHojoYokumieAndToushi
    : public hack::ProfiledHack<VeyraHackShibariHojoYokumieAndToushi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShibariHojoYokumieAndToushi", .version = "1.0.6", .switches = {hack::kRepairPlace48Items}
    };
};

}  // namespace hacks
