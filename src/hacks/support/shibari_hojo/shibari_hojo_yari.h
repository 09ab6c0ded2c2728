#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoYari". Its own rules are not built yet.
class VeyraHackShibariHojoYari : public hack::ProfiledHack<VeyraHackShibariHojoYari, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShibariHojoYari", .version = "1.0.6", .switches = {hack::kRepairPlace48Items}
    };

    int AddHaveItem() override { return hacks::AddIdentifiedItem(22); }
};

}  // namespace hacks
