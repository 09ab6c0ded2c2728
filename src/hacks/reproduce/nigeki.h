#pragma once

// Nigeki: its rules are in nigeki.cpp.

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "Nigeki".
class VeyraHackNigeki : public hack::ProfiledHack<VeyraHackNigeki, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Nigeki", .version = "1.1.7", .dungeons = game::kDungeonGroupA};

    // The hero's maximum HP is held at 2.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Thrown items in tens; seal 37 off weapons, 83 then 82 off shields.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Families 73-132 at maximum HP 2 and attack 0.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    void Cds1Veyra() override;
    void Cds1Trap() override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;

    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
