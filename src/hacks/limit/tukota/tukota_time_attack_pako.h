#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "TukotaTimeAttack" > "TukotaTimeAttackPako": 60 minutes of
// play, a パコレプキンの腕輪 on floor 10 and a メッキの巻物 on floor 50.
class VeyraHackTukotaTimeAttackPako
    : public hack::ProfiledHack<VeyraHackTukotaTimeAttackPako, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TukotaTimeAttackPako", .version = "1.0.2", .dungeons = {game::kDungeonManpoNoKeiken}
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
