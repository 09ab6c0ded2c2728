#pragma once

#include "hack/veyra_hack.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

// Menu "State" > "DonsokuLife": the hero stays slow, new weapons tend to become shields.
class VeyraHackDonsokuLife : public hack::ProfiledHack<VeyraHackDonsokuLife, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "DonsokuLife", .version = "1.0.5", .dungeons = game::kDungeonGroupC
    };

    // Speed 1 from the first turn of a floor.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Families 101 and 112 when changed.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;

    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    // Shield 55 with seal 60.
    int AddHaveItem() override;
};

}  // namespace hacks
