#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusExtreme2": as
// MonsterPlusExtreme with the hero's rules on floors 70 to 99, seal
// capacities by weight, and the floor turn counter moved past its first
// threshold.
class VeyraHackMonsterPlusExtreme2
    : public hack::ProfiledHack<VeyraHackMonsterPlusExtreme2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterPlusExtreme2",
        .version = "1.2.16",
        .dungeons = {game::kDungeonHakuja, game::kDungeonUraHakuja, game::kDungeonGachinkoManpokei,
                     game::kDungeonManpoNoKeiken, game::kDungeonMumyouJigoku},
        .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame | hack::kSealBonusOnNewTurn
    };

    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Outside dungeon types 27 to 29 a floor turn counter of 799 to 1298 becomes 1299.
    Mask ObjConvertType79(ObjView obj, GameAddress objAddress) override;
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

protected:
    // The monster tables: the main one and that of dungeon type 16.
    void SetMonsterPopTable_();
    void SetMonsterPopTable16_();
};

}  // namespace hacks
