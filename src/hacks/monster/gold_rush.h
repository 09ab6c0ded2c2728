#pragma once

// GoldRush: family 89 at level 2 on every floor, more of it the deeper (only
// it on floor 99); half of those holding an item hold an Ereki box instead,
// and an Ereki box whose gauge is not full turns into gitan.

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "GoldRush".
class VeyraHackGoldRush : public hack::ProfiledHack<VeyraHackGoldRush, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GoldRush", .version = "1.0.2", .dungeons = {game::kDungeonUraHakuja}
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
    int AddHaveItem() override;
};

}  // namespace hacks
