#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "ChangeMove" > "ChangeMoveChildTank". Its own rules are not built yet.
class VeyraHackChangeMoveChildTank
    : public hack::ProfiledHack<VeyraHackChangeMoveChildTank, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChangeMoveChildTank", .version = "1.0.2", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
