#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Blessed/Cursed" > "BlessedOrCursed". Its own rules are not built yet.
class VeyraHackBlessedOrCursed : public hack::ProfiledHack<VeyraHackBlessedOrCursed, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "BlessedOrCursed", .version = "1.0.7", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
