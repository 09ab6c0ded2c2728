#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Zokusei". Its own rules are not built yet.
class VeyraHackZokusei : public hack::ProfiledHack<VeyraHackZokusei, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Zokusei", .version = "1.0.6", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
