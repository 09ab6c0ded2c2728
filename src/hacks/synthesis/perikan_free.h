#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Synthesis" > "PerikanFree": the Perikan leaves the monster table and
// comes back through the floor-start routine by floor band, the ninjas become
// the Perikan tengu, tengu and ninjas carry trap items, five staffs get extra
// charges and the hero starts with a 長巻.
class VeyraHackPerikanFree : public hack::ProfiledHack<VeyraHackPerikanFree, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "PerikanFree", .version = "1.0.4", .dungeons = {game::kDungeonUraHakuja}
    };

    int AddHaveItem() override { return hacks::AddIdentifiedItem(2); }
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetMonsterPopControlData() override;
};

}  // namespace hacks
