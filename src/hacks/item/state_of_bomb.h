#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "StateOfBomb". Its own rules are not built yet.
class VeyraHackStateOfBomb : public hack::ProfiledHack<VeyraHackStateOfBomb, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "StateOfBomb", .version = "1.0.5", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
