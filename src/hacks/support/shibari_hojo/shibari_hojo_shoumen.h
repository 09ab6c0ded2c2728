#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Support" > "ShibariHojo" > "ShibariHojoShoumen". Its own rules are not built yet.
class VeyraHackShibariHojoShoumen
    : public hack::ProfiledHack<VeyraHackShibariHojoShoumen, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShibariHojoShoumen", .version = "1.0.6", .switches = {hack::kRepairPlace48Items}
    };

    int AddHaveItem() override { return hacks::AddIdentifiedItem(73); }
};

}  // namespace hacks
