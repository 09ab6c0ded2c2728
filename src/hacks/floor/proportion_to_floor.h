#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "ProportionToFloor": three floor settings follow the floor
// number (at most 100), the hero starts stronger, a fixed list of monsters
// takes its stored statuses at every floor start, unequipped weapons and
// shields lose seal 51, every enemy and boss is flagged, and some items and
// traps never appear.
class VeyraHackProportionToFloor
    : public hack::ProfiledHack<VeyraHackProportionToFloor, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ProportionToFloor", .version = "1.0.4", .dungeons = game::kDungeonGroupA
    };

    // ---- proportion_to_floor.cpp
    // At total turns 1 or fewer: maximum HP and HP at least 35, level 1 to 5,
    // experience 0 to 100.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Species 73-132 and bosses get bit 0x20 of +101.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
