#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "NoGuard". Its own rules are not built yet.
class VeyraHackNoGuard : public hack::ProfiledHack<VeyraHackNoGuard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NoGuard", .version = "1.0.10", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
