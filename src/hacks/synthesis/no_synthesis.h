#pragma once

#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Synthesis" > "NoSynthesis": the synthesis pot and five other kinds
// leave the item tables, the 強化の壺 holds one item, the Perikans are sealed
// on every new turn, trip stones are gone, プルンプリン drops nothing at rate
// 8, and the hero starts with a うろこの盾.
class VeyraHackNoSynthesis : public hack::ProfiledHack<VeyraHackNoSynthesis, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NoSynthesis", .version = "1.0.3", .dungeons = game::kDungeonGroupA
    };

    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout17(trapPop); }
    void SetItemPopControlData() override;
    void Cds1MonsterStatus() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    int AddHaveItem() override;
};

}  // namespace hacks
