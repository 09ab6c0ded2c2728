#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "MaxHPFloor": the hero's max HP is the current floor, at least 15.
class VeyraHackMaxHPFloor : public hack::ProfiledHack<VeyraHackMaxHPFloor, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MaxHPFloor", .version = "1.0.4", .dungeons = game::kDungeonGroupC
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override { hacks::ClearItemWeight12(); }
    // The count pairs by dungeon type.
    void Cds1Map() override;

    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    // Two protection bracelets and a shield.
    int AddHaveItem() override;
};

}  // namespace hacks
