#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Blessed/Cursed" > "HalfCursed". Its own rules are not built yet.
class VeyraHackHalfCursed : public hack::ProfiledHack<VeyraHackHalfCursed, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "HalfCursed", .version = "1.0.5", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
