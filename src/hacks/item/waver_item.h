#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "WaverItem". Its own rules are not built yet.
class VeyraHackWaverItem : public hack::ProfiledHack<VeyraHackWaverItem, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "WaverItem", .version = "1.0.2", .dungeons = game::kDungeonGroupB
    };
};

}  // namespace hacks
