#pragma once

#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "UkenagashiDungeon": no weapon or shield in any table; the
// hero starts with うけながしの腕輪 and gets a new one on floors 11, 21, ...
// when it was lost. Staffs hold more charges, 毒消し草 and 手封じの壺 are
// redrawn, 飛ばずの巻物 is common, traps are shown and a weak but
// experience-rich 洞窟マムル waits on floor 1.
class VeyraHackUkenagashiDungeon
    : public hack::ProfiledHack<VeyraHackUkenagashiDungeon, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "UkenagashiDungeon", .version = "2.0.6", .dungeons = game::kDungeonGroupA};

    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) override {
        return hacks::ShowPlainTrap(obj, ext);
    }

    // ukenagashi_dungeon.cpp
    int AddHaveItem() override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1MonsterStatus() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetTrapPopControlData() override;
    // The dungeon's own items without weapons and shields, and the scroll,
    // bracelet and staff rows of the hack.
    void SetItemPopControlData() override;
};

}  // namespace hacks
