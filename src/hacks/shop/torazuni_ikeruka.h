#pragma once

// TorazuniIkeruka: its rules are in torazuni_ikeruka.cpp.

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Shop" > "TorazuniIkeruka": every buy price climbs by a million gitan
// on each pass; the floors hold few scrolls, staffs and pots.
class VeyraHackTorazuniIkeruka : public hack::ProfiledHack<VeyraHackTorazuniIkeruka, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TorazuniIkeruka", .version = "1.0.2", .dungeons = game::kDungeonGroupB
    };

    // The buy price plus 1,000,000 modulo 2^32; a sum of all bits set
    // leaves the price.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Rice balls, scrolls, staffs and pots alone among the categories.
    void Cds1Item() override;
    // Count pairs and section-4 rows.
    void Cds1Map() override;
    void Cds1MonsterSetting() override { hacks::SetFloorByte15AETo3(); }
    // The dungeon's own items, the floor tables thinned by kind runs; tables
    // 0 to 2 written empty.
    void SetItemPopControlData() override;
};

}  // namespace hacks
