#pragma once

#include "hacks/common/object_hooks.h"
#include "hacks/limit/chikara_koso_power/chikara_koso_power.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "ChikaraKosoPower" > "ChikaraKosoPower2": the hero dies
// after 90 minutes of play; weak items come as ちからの種 and weak weapons,
// shields and bracelets as stronger ones, the hero starts with a ちからの腕輪,
// ミノタウロス drops its axe and プルン and プルリン drop seeds and grass.
class VeyraHackChikaraKosoPower2
    : public hack::ProfiledHack<VeyraHackChikaraKosoPower2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChikaraKosoPower2", .version = "1.0.4", .dungeons = game::kDungeonGroupB,
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) override {
        return hacks::KillHeroAfterPlayTimeLimit(obj);
    }
    void Cds1MonsterStatus() override;
    void SetItemPopControlData() override;
    int AddHaveItem() override { return AddStrengthBracelet(); }
};

}  // namespace hacks
