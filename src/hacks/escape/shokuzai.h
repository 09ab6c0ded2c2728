#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "Shokuzai". Its own rules are not built yet.
class VeyraHackShokuzai : public hack::ProfiledHack<VeyraHackShokuzai, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Shokuzai", .version = "1.0.3", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
