#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "BunretsuNoTsubo+". Its own rules are not built yet.
class VeyraHackBunretsuNoTsubo : public hack::ProfiledHack<VeyraHackBunretsuNoTsubo, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "BunretsuNoTsubo+", .version = "1.0.3", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
