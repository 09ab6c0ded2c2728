#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "HanbunTimeAttack": 50 minutes of play, floors skipped,
// strong shopkeepers and two monsters on the deep floors.
class VeyraHackHanbunTimeAttack : public hack::ProfiledHack<VeyraHackHanbunTimeAttack, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "HanbunTimeAttack", .version = "1.0.1",
        .dungeons = {game::kDungeonGachinkoManpokei, game::kDungeonManpoNoKeiken}
    };

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertDungeonState(ObjView obj, GameAddress objAddress) override;
    void SetMonsterPopControlData() override;
};

}  // namespace hacks
