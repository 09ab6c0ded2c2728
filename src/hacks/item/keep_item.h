#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "KeepItem". Its own rules are not built yet.
class VeyraHackKeepItem : public hack::ProfiledHack<VeyraHackKeepItem, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "KeepItem", .version = "1.0.4", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
