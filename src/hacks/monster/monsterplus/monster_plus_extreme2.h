#pragma once

#include <string>

#include "hack/core/shared/shared_answers.h"
#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusExtreme2".
class VeyraHackMonsterPlusExtreme2 : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches1_7_8_11.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_2_16; }
    // Floor-start tables, each in its own file.
    void Cds1MonsterStatus() override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
    void SetTrapPopControlData() override;
    void SetMonsterHousePopData() override;
    void Cds1Item() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterAttack() override;
    void Cds3MonsterAttack() override;
    void Cds1Veyra() override;
    void Cds1Higi() override;
    void Cds1Trap() override;
    void Cds1Map() override;
protected:
    void Cds1MapLayoutA_();
    void Cds1MapLayoutB_();
public:
    void Cds1House() override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
