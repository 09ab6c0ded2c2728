#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "GachinkoLowLevel": the run ends once the hero's experience
// passes its limit; 不幸の種 and 超不幸の種 pop with fixed numbers.
class VeyraHackGachinkoLowLevel : public hack::ProfiledHack<VeyraHackGachinkoLowLevel, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GachinkoLowLevel", .version = "1.0.3",
        .dungeons = {game::kDungeonGachinkoManpokei, game::kDungeonManpoNoKeiken}
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1MonsterStatus() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
