#pragma once

// IttidannketuNoEquipment: its rules are in ittidannketu_no_equipment.cpp.

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "IttidannketuNoEquipment".
class VeyraHackIttidannketuNoEquipment
    : public hack::ProfiledHack<VeyraHackIttidannketuNoEquipment, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "IttidannketuNoEquipment", .version = "1.0.2", .dungeons = {game::kDungeonIttidannketu}
    };

    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And286To288(monsterStatus); }

    // ittidannketu_no_equipment.cpp
    // Four custom staffs.
    int Init() override;
    // Category weights without equipment and thrown items, section-5 rows.
    void Cds1Item() override;
    // The dungeon's own items without kinds 1-145; four kinds become the staffs.
    void SetItemPopControlData() override;
};

}  // namespace hacks
