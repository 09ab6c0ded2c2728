#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "Shuffle". Its own rules are not built yet.
class VeyraHackShuffle : public hack::ProfiledHack<VeyraHackShuffle, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Shuffle", .version = "1.0.4", .dungeons = game::kHakujaAndUraHakuja
    };
};

}  // namespace hacks
