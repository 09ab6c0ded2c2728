#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "BeHappy!!". Its own rules are not built yet.
class VeyraHackBeHappy : public hack::ProfiledHack<VeyraHackBeHappy, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "BeHappy!!", .version = "1.0.4", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
