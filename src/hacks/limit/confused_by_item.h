#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "ConfusedByItem" > "ConfusedByItem". Its own rules are not built yet.
class VeyraHackConfusedByItem : public hack::ProfiledHack<VeyraHackConfusedByItem, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ConfusedByItem", .version = "1.0.4", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };
};

}  // namespace hacks
