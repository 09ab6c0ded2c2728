#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "HalfFloor". Its own rules are not built yet.
class VeyraHackHalfFloor : public hack::ProfiledHack<VeyraHackHalfFloor, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "HalfFloor", .version = "1.0.1", .dungeons = game::kHakujaAndUraHakuja
    };
};

}  // namespace hacks
