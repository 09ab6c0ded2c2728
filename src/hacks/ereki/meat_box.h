#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "MeatBox". Its own rules are not built yet.
class VeyraHackMeatBox : public hack::ProfiledHack<VeyraHackMeatBox, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MeatBox", .version = "1.0.5", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
