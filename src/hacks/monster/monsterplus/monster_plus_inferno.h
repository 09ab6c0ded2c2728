#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusInferno": every monster
// strengthened once by its own table, five custom staffs, items turned into
// others when they appear, seal 32 of weapons turned into 2 with the free
// slots filled, other drops and sleep, and edited appearance tables.
class VeyraHackMonsterPlusInferno
    : public hack::ProfiledHack<VeyraHackMonsterPlusInferno, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterPlusInferno", .version = "1.0.11", .dungeons = game::kDungeonGroupC
    };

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
