#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "HardHealing": the hero heals slowly at a rate that falls with depth, with a healing bracelet
// and grass of its own; the regeneration seals leave weapons and shields.
class VeyraHackHardHealing : public hack::ProfiledHack<VeyraHackHardHealing, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "HardHealing", .version = "1.0.4", .dungeons = game::kDungeonGroupA
    };

    // The bracelet 113 and the grass 157.
    int Init() override;
    // Per turn passed: the rate by depth in hundredths of HP, carried at +360; +405 held at 0xFF.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // One of seals 39, 38 (weapons) or 83, 82 (shields) per pass.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override { hacks::CopyType200RoutinesTo298To300(monsterStatus); }
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
