#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusInferno2": the Inferno rules
// with a table of its own, the fake stairs, traps hidden or shown by floor,
// fixed strength and seal capacity of most weapons and shields, and three
// effect words held at 0xFFFF beyond floor 50 for a hero who came through
// floors 1 to 50.
class VeyraHackMonsterPlusInferno2 : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_10; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15To20_22_23_27To31_33.Has(type); }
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
