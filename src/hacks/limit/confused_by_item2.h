#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "ConfusedByItem" > "ConfusedByItem2". Its own rules are not built yet.
class VeyraHackConfusedByItem2 : public hack::ProfiledHack<VeyraHackConfusedByItem2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ConfusedByItem2", .version = "1.0.5", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };
};

}  // namespace hacks
