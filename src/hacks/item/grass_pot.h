#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "GrassPot": floors and shops full of grasses and pots, no
// weapon but つるはし in the tables, every new bracelet, grass, staff, scroll
// and pot redrawn from short lists, and a stronger ミドロ.
class VeyraHackGrassPot : public hack::ProfiledHack<VeyraHackGrassPot, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GrassPot", .version = "1.0.3", .dungeons = game::kHakujaAndUraHakuja
    };

    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And286To288(monsterStatus); }

    // grass_pot.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Category and shop weights.
    void Cds1Item() override;
    void Cds1Map() override;
    // The dungeon's own items without weapons but つるはし; the shield table
    // written even when empty.
    void SetItemPopControlData() override;
};

}  // namespace hacks
