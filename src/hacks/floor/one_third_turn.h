#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "OneThirdTurn": the floor script's second and third turn
// limits fall to 300 and 500; jumping grass and キグニ族の種 come blessed,
// jumping grass and the first two pelicans more often, four items never.
class VeyraHackOneThirdTurn : public hack::ProfiledHack<VeyraHackOneThirdTurn, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OneThirdTurn", .version = "1.0.2", .dungeons = game::kDungeonGroupA
    };

    // ---- one_third_turn.cpp
    void Cds1Map() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
