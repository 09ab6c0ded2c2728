#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Mimicry" > "Pakorepukin". Its own rules are not built yet.
class VeyraHackPakorepukin : public hack::ProfiledHack<VeyraHackPakorepukin, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Pakorepukin", .version = "1.1.5", .dungeons = game::kHakujaAndUraHakuja
    };
};

}  // namespace hacks
