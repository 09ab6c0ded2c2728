#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusInferno2": the Inferno rules
// with a table of its own, the fake stairs, traps hidden or shown by floor,
// fixed strength and seal capacity of most weapons and shields, and three
// effect words held at 0xFFFF beyond floor 50 for a hero who came through
// floors 1 to 50.
class VeyraHackMonsterPlusInferno2
    : public hack::ProfiledHack<VeyraHackMonsterPlusInferno2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterPlusInferno2", .version = "1.0.10", .dungeons = game::kDungeonGroupC
    };

    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Trap() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    void Cds3MonsterAttack() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    void InitTokushuGouseiTable() override;
};

}  // namespace hacks
