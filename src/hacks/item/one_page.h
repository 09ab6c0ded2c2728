#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "OnePage". Its own rules are not built yet.
class VeyraHackOnePage : public hack::ProfiledHack<VeyraHackOnePage, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OnePage", .version = "1.0.1", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
