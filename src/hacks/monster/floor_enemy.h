#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "FloorEnemy". Its own rules are not built yet.
class VeyraHackFloorEnemy : public hack::ProfiledHack<VeyraHackFloorEnemy, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "FloorEnemy", .dungeons = game::kHakujaAndUraHakuja,
        .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges
    };

    int AddHaveItem() override { return hacks::AddIdentifiedItem(2); }
};

}  // namespace hacks
