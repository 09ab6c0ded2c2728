#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "NoMonster". Its own rules are not built yet.
class VeyraHackNoMonster : public hack::ProfiledHack<VeyraHackNoMonster, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NoMonster", .version = "1.0.5", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };

    void Cds1House() override { hacks::FillSection7RowsWith10(); }
};

}  // namespace hacks
