#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "ShelfLife": items age. At every floor start each item the
// hero does not carry may lose quality by its category; nothing is blessed,
// four categories are cursed at 10 percent, the storing pots give way to the
// synthesis pot and the pelicans appear at pop number 5 or more.
class VeyraHackShelfLife : public hack::ProfiledHack<VeyraHackShelfLife, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ShelfLife", .version = "1.0.4", .dungeons = game::kDungeonGroupA
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
    void Cds1Map() override { hacks::SetSecondCountPairTo10And11(); }
    void SetItemPopControlData() override;
};

}  // namespace hacks
