#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "NoGrass" > "NoGrass": every grass and seed of the item
// tables is 雑草.
class VeyraHackNoGrass : public hack::ProfiledHack<VeyraHackNoGrass, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NoGrass", .version = "1.0.1", .dungeons = game::kDungeonGroupC
    };

    // grass_rules.cpp
    void SetItemPopControlData() override;
};

}  // namespace hacks
