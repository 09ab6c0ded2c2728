#pragma once

// OyajiIsekai. Each file holds one share of its rules:
//
// oyaji_isekai.cpp: the custom bracelet, the item and monster hooks, statuses, the floor-start patches.
// oyaji_isekai_pop.cpp: the monster, trap and item tables.

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "OyajiIsekai".
class VeyraHackOyajiIsekai : public hack::ProfiledHack<VeyraHackOyajiIsekai, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OyajiIsekai", .version = "1.0.3", .dungeons = game::kHakujaAndUraHakuja
    };

    // oyaji_isekai.cpp

    // oyaji_isekai_pop.cpp
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
