#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusExtreme": the hero's status
// counters cancelled and, from floor 81 on, death without gitan; new
// weapons, shields, staffs, pots and thrown items by the Extreme tables;
// custom items and fake stairs.
class VeyraHackMonsterPlusExtreme
    : public hack::ProfiledHack<VeyraHackMonsterPlusExtreme, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterPlusExtreme",
        .version = "1.1.13",
        .dungeons = {game::kDungeonHakuja, game::kDungeonUraHakuja, game::kDungeonGachinkoManpokei,
                     game::kDungeonMumyouJigoku},
        .switches = hack::kDefaultSwitches | hack::kMonsterListFromGameMarked | hack::kSealBonusOnNewTurn
    };

    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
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
