#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Ereki" > "FirstBoxesOnly": every box on offer is the タベラレルー box
// (467), its monster a feeble one, and the adventure starts with five
// first-level boxes.
class VeyraHackFirstBoxesOnly : public hack::ProfiledHack<VeyraHackFirstBoxesOnly, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "FirstBoxesOnly", .version = "1.0.4", .dungeons = {game::kDungeonKotsushin}
    };

    void Cds1Text() override { hacks::BlankScriptAt90FE6(); }

    // ---- first_boxes_only.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Equip() override;
    void SetItemPopControlData() override;
    int AddHaveItem() override;
};

}  // namespace hacks
