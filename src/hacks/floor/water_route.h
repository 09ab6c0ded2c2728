#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "WaterRoute". Its own rules are not built yet.
class VeyraHackWaterRoute : public hack::ProfiledHack<VeyraHackWaterRoute, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "WaterRoute", .version = "1.0.6", .dungeons = game::kDungeonGroupB
    };

    void Cds1House() override { hacks::FillSection7RowsWith10(); }
};

}  // namespace hacks
