#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "GachinkoTimeAttack": the run ends after 100 minutes of play.
class VeyraHackGachinkoTimeAttack
    : public hack::ProfiledHack<VeyraHackGachinkoTimeAttack, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GachinkoTimeAttack", .version = "1.0.1",
        .dungeons = {game::kDungeonGachinkoManpokei, game::kDungeonManpoNoKeiken}
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
