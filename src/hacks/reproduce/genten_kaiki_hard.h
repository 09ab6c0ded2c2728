#pragma once

#include "hack/veyra_hack.h"
#include "hacks/common/registration_bodies.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "GentenKaikiHard". Its own rules are not built yet.
class VeyraHackGentenKaikiHard : public hack::ProfiledHack<VeyraHackGentenKaikiHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GentenKaikiHard", .version = "1.0.6", .dungeons = game::kHakujaAndUraHakuja
    };

    int Init() override { return RegisterItemPlusStaffs(*this); }
};

}  // namespace hacks
