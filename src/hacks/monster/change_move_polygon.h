#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "ChangeMove" > "ChangeMovePolygon". Its own rules are not built yet.
class VeyraHackChangeMovePolygon
    : public hack::ProfiledHack<VeyraHackChangeMovePolygon, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChangeMovePolygon", .version = "1.0.2", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
