#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "Ikenie": no rice balls nor food-making items on floors and
// in shops, the seals に, 飯 and 重 taken off the equipment, and にぎりへんげ
// on every floor from 6 on.
class VeyraHackIkenie : public hack::ProfiledHack<VeyraHackIkenie, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Ikenie", .version = "1.0.2",
        .dungeons = game::kDungeonGroupA | game::DungeonSet{game::kDungeonIttidannketu}
    };

    // ikenie.cpp
    // Every item lying or carried, on every tick.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // No rice balls on the floors nor in the rice-ball shops.
    void Cds1Item() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
