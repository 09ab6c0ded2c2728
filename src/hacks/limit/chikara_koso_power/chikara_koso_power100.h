#pragma once

#include "hack/veyra_hack.h"
#include "hacks/limit/chikara_koso_power/chikara_koso_power.h"
#include "hacks/limit/limit_check.h"

namespace hacks {

// Menu "Limit" > "ChikaraKosoPower" > "ChikaraKosoPower100": the hero dies
// after 100 minutes of play; weak items come as ちからの種, the hero starts
// with a ちからの腕輪 and ミノタウロス drops its axe.
class VeyraHackChikaraKosoPower100
    : public hack::ProfiledHack<VeyraHackChikaraKosoPower100, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChikaraKosoPower100", .version = "1.0.7", .dungeons = game::kDungeonGroupB,
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };
    static constexpr LimitRule kPlayTimeLimit{LimitCounter::kPlayTime, 360000, LimitOutcome::kKillHero};

    Mask ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) override { return ApplyLimit(kPlayTimeLimit, obj); }
    void Cds1MonsterStatus() override { SetMinotaurDrop(monsterStatus); }
    void SetItemPopControlData() override { SetStrengthSeedItemPop(itemPop); }
    int AddHaveItem() override { return AddStrengthBracelet(); }
};

}  // namespace hacks
