#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "NoGrass" > "NoOtogiri": 弟切草 is 雑草 in the item tables.
class VeyraHackNoOtogiri : public hack::ProfiledHack<VeyraHackNoOtogiri, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NoOtogiri", .version = "1.0.1", .dungeons = game::kDungeonGroupC
    };

    // grass_rules.cpp
    void SetItemPopControlData() override;
};

}  // namespace hacks
