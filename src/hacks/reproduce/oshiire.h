#pragma once

// Oshiire: its rules are in oshiire.cpp.

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "Oshiire".
class VeyraHackOshiire : public hack::ProfiledHack<VeyraHackOshiire, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Oshiire", .version = "1.0.3", .dungeons = game::kDungeonGroupA
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override { return hacks::IdentifyNewItem(obj); }
    void Cds1House() override { hacks::FillSection7RowsWith10(); }
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }

    // oshiire.cpp
    // Category weights, section-5 rows, no blessing or curse chances.
    void Cds1Item() override;
    // The count pairs and section-4 rows, other on floor numbers 1-5.
    void Cds1Map() override;
    // One trap kind on floors 1-99.
    void SetTrapPopControlData() override;
    // The item rows of dungeon type 2, those ending on floor 5 running to 99.
    void SetItemPopControlData() override;
};

}  // namespace hacks
