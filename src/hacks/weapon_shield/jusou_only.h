#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Weapon/Shield" > "JusouOnly". Its own rules are not built yet.
class VeyraHackJusouOnly : public hack::ProfiledHack<VeyraHackJusouOnly, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "JusouOnly", .version = "1.0.2", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
