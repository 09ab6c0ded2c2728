#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusInferno": every monster
// strengthened once by its own table, five custom staffs, items turned into
// others when they appear, seal 32 of weapons turned into 2 with the free
// slots filled, other drops and sleep, and edited appearance tables.
class VeyraHackMonsterPlusInferno : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_11; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15To20_22_23_27To31_33.Has(type); }
    int Init() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1MonsterStatus() override { hacks::SetInfernoDropsAndSleep(monsterStatus); }
    void Cds1MonsterAttack() override;
    void Cds1House() override;
    void Cds3MonsterAttack() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    void SetMonsterHousePopData() override;
    void InitTokushuGouseiTable() override;
};

}  // namespace hacks
