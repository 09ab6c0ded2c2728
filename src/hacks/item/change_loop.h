#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "ChangeLoop". Its own rules are not built yet.
class VeyraHackChangeLoop : public hack::ProfiledHack<VeyraHackChangeLoop, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChangeLoop", .version = "1.0.6", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
