#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusExtremeInsane": the
// Nedayashi value reset on every floor, seal capacities up to 10, bracelets
// that never wear out, no blessed scrolls, staffs or technique books, a
// starting bracelet in dungeon type 28 and a fixed set of techniques at the
// start of an adventure.
class VeyraHackMonsterPlusExtremeInsane
    : public hack::ProfiledHack<VeyraHackMonsterPlusExtremeInsane, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterPlusExtremeInsane",
        .version = "1.7.27",
        .dungeons = {game::kDungeonHakuja, game::kDungeonUraHakuja, game::kDungeonGachinkoManpokei,
                     game::kDungeonManpoNoKeiken, game::kDungeonMumyouJigoku, game::kDungeonFightIppatsu},
        .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame | hack::kWorkAreaBit40 |
                    hack::kSealBonusOnNewTurn
    };

    int Init() override;
    // Leaves the hero alone: answers 0.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Dungeon type 28: an identified bracelet 89. Always 1.
    int AddHaveItem() override;
    // Floor 1, total turns 0 or 1: no technique, or in dungeon types 27 to
    // 29 and 33 the hack's 21.
    void ChangeHigi() override;
    // Floor-start tables, each in its own file.
    void Cds1MonsterStatus() override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
    void SetTrapPopControlData() override;
    void SetMonsterHousePopData() override;
    void Cds1Item() override;
    // The usual item-category weights into every section-1 row.
    void Cds1ItemWeights();
    void Cds1MonsterSetting() override;
    void Cds1MonsterAttack() override;
    void Cds3MonsterAttack() override;
    void Cds3Veyra() override;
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
    void InitTokushuGouseiTable() override;

protected:
    // A non-player kind becomes a monster: the mamuru type's routines, level 1
    // and its movement bytes.
    void NpcToMonster_(ObjView obj);
    // The monster tables: the main one and that of dungeon type 16.
    void SetMonsterPopTable_();
    void SetMonsterPopTable16_();
};

}  // namespace hacks
