#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "WaterRoute": floors laid out along water, a thin trap table
// of equally common kinds, the staff 消化の杖 in place of some staffs found,
// blessed flooding scrolls, two trap kinds shown and a fixed starting kit.
class VeyraHackWaterRoute : public hack::ProfiledHack<VeyraHackWaterRoute, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "WaterRoute", .version = "1.0.6", .dungeons = game::kDungeonGroupB
    };

    // ---- water_route.cpp
    int Init() override;
    int AddHaveItem() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Map() override;
    void SetTrapPopControlData() override;

    void Cds1House() override { hacks::FillSection7RowsWith10(); }
};

}  // namespace hacks
