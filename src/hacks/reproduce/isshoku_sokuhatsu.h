#pragma once

// IsshokuSokuhatsu. Each file holds one share of its rules:
//
// isshoku_sokuhatsu.cpp: the status cache, the monster hook, the floor jump, the floor-start patches.
// isshoku_sokuhatsu_pop.cpp: the monster, trap and item tables.

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "IsshokuSokuhatsu".
class VeyraHackIsshokuSokuhatsu : public hack::ProfiledHack<VeyraHackIsshokuSokuhatsu, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "IsshokuSokuhatsu", .version = "1.0.7", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1House() override { hacks::FillSection7RowsWith10(); }

    // isshoku_sokuhatsu.cpp
    // Names the special monsters by type and floor, and marks every monster once.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The current floor 44 leads to floor 99 on a new turn.
    Mask ObjConvertDungeonState(ObjView obj, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    // Every enemy type with word +18 of its own, the 火炎入道, ンドゥバ and tengu remakes.
    void Cds1MonsterStatus() override;

    // isshoku_sokuhatsu_pop.cpp
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
