#pragma once

// YarukaYarareruka: every enemy hits ten times as hard and has five times
// its hit points; the hero starts strong, finds only weapons and three
// grasses, and gets a synthesis pot back on every floor where he has none.
//
// yaruka_yarareruka.cpp: the monster statuses, the special attacks, the
// monster table and the houses.
// yaruka_items.cpp: the pot refill, the item hook, the floor-start script
// values, the item and trap tables, the starting items and the techniques.

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "YarukaYarareruka".
class VeyraHackYarukaYarareruka : public hack::ProfiledHack<VeyraHackYarukaYarareruka, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "YarukaYarareruka", .version = "1.0.2", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    // yaruka_yarareruka.cpp
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    void SetMonsterPopControlData() override;
    void SetMonsterHousePopData() override;
    void Cds1House() override { housePop.WriteHouses(); }

    // yaruka_items.cpp
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Veyra() override;
    void Cds1Higi() override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    int AddHaveItem() override;
    void ChangeHigi() override;
};

}  // namespace hacks
