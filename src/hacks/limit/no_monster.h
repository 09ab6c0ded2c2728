#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"
#include "hacks/limit/limit_check.h"

namespace hacks {

// Menu "Limit" > "NoMonster": no monster is generated, the shop guards take
// another family's status entry and bear traps are the only traps; ten
// minutes of play.
class VeyraHackNoMonster : public hack::ProfiledHack<VeyraHackNoMonster, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NoMonster", .version = "1.0.5", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };
    static constexpr LimitRule kLimit{LimitCounter::kPlayTime, 36000, LimitOutcome::kKillHero};

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1MonsterSetting() override;
    void Cds1House() override { hacks::FillSection7RowsWith10(); }
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
};

}  // namespace hacks
