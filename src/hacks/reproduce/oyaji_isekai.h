#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "OyajiIsekai". Its own rules are not built yet.
class VeyraHackOyajiIsekai : public hack::ProfiledHack<VeyraHackOyajiIsekai, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OyajiIsekai", .version = "1.0.3", .dungeons = game::kHakujaAndUraHakuja
    };
};

}  // namespace hacks
