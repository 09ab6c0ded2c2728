#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "TimeLimitMix": after 30 minutes of play time the hero
// dies. The hero moves at double speed and grows by defeating デブータ,
// the only one of its family on the floors; shopkeepers are strong; items
// are neither blessed nor cursed; pots, staffs and scrolls are known.
class VeyraHackTimeLimitMix : public hack::ProfiledHack<VeyraHackTimeLimitMix, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TimeLimitMix", .version = "1.0.5", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
    int AddHaveItem() override;
    void ChangeShikibetsu() override;
};

}  // namespace hacks
