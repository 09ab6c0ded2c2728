#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "IiItemDenai": 57 good kinds never appear, staffs and the
// storage pot are small, repeated 飯 and 堀 seals fall off the arms not worn
// and changed traps leave the floor.
class VeyraHackIiItemDenai : public hack::ProfiledHack<VeyraHackIiItemDenai, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "IiItemDenai", .version = "1.0.5",
        .dungeons = game::kDungeonGroupA | game::DungeonSet{game::kDungeonSaruki}
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Map() override;
    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And286To288(monsterStatus); }
    void SetItemPopControlData() override;
};

}  // namespace hacks
