#pragma once

#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "ToniNige": five staffs that never run out, no weapons or shields to find but two, and
// harmless monsters of species 102.
class VeyraHackToniNige : public hack::ProfiledHack<VeyraHackToniNige, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ToniNige", .version = "1.0.2", .dungeons = game::kDungeonGroupB
    };

    // The endless staffs held at 99 charges.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Species 102 takes its status by level once.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1MonsterStatus() override;
    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout17(trapPop); }
    void SetItemPopControlData() override;
    // A bracelet, an item and the five staffs.
    int AddHaveItem() override;
};

}  // namespace hacks
