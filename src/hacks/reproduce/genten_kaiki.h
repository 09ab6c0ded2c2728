#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "GentenKaiki". Its own rules are not built yet.
class VeyraHackGentenKaiki : public hack::ProfiledHack<VeyraHackGentenKaiki, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GentenKaiki", .version = "1.0.16", .dungeons = game::kHakujaAndUraHakuja
    };
};

}  // namespace hacks
