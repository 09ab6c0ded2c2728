#pragma once

#include "hack/veyra_hack.h"
#include "hacks/monster/ittidannketu.h"

namespace hacks {

// Menu "Monster" > "IttidannketuHard" > "IttidannketuVeryHard": statuses
// that grow with the floor, its own monster, trap, item and house tables,
// retuned special attacks, two custom staffs and fake stairs, a penniless
// hero's death from floor 47, per-kind item and per-monster rules.
class VeyraHackIttidannketuVeryHard
    : public hack::ProfiledHack<VeyraHackIttidannketuVeryHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "IttidannketuVeryHard", .version = "1.0.10", .dungeons = {game::kDungeonIttidannketu}
    };

    // ittidannketu_hooks.cpp
    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void InitTokushuGouseiTable() override;

    // ittidannketu_status.cpp
    void Cds1MonsterStatus() override;
private:
    // The status-by-floor factors of this floor.
    static hack::StatusFloorFactors GetFloorFactors();
public:

    // ittidannketu_tables.cpp
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    void SetMonsterHousePopData() override;
    void Cds1House() override;

    // ittidannketu_texts.cpp
    void Cds1Text() override;
    void Cds1MonsterAttack() override;
    void Cds3MonsterAttack() override;
};

}  // namespace hacks
