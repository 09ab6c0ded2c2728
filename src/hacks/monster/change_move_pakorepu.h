#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "ChangeMove" > "ChangeMovePakorepu". Its own rules are not built yet.
class VeyraHackChangeMovePakorepu
    : public hack::ProfiledHack<VeyraHackChangeMovePakorepu, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChangeMovePakorepu", .version = "1.0.2", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
