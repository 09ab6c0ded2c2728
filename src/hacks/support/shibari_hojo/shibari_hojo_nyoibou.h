#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoNyoibou". Its own rules are not built yet.
class VeyraHackShibariHojoNyoibou
    : public hack::ProfiledHack<VeyraHackShibariHojoNyoibou, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShibariHojoNyoibou", .version = "1.0.6", .switches = {hack::kRepairPlace48Items}
    };

    int AddHaveItem() override { return hacks::AddIdentifiedItem(26); }
};

}  // namespace hacks
