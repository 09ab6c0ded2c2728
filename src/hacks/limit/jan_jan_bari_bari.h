#pragma once

#include "hack/veyra_hack.h"
#include "hacks/limit/limit_check.h"

namespace hacks {

// Menu "Limit" > "JanJanBariBari": an hour of play; the hero starts with two
// bracelets and the first five floors are generated differently.
class VeyraHackJanJanBariBari : public hack::ProfiledHack<VeyraHackJanJanBariBari, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "JanJanBariBari", .version = "1.0.3", .dungeons = {game::kDungeonKotsushin}
    };
    static constexpr LimitRule kLimit{LimitCounter::kPlayTime, 216000, LimitOutcome::kKillHero};

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void SetMonsterPopControlData() override;
    int AddHaveItem() override;
};

}  // namespace hacks
