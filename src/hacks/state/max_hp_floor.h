#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "MaxHPFloor". Its own rules are not built yet.
class VeyraHackMaxHPFloor : public hack::ProfiledHack<VeyraHackMaxHPFloor, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MaxHPFloor", .version = "1.0.4", .dungeons = game::kDungeonGroupC
    };

    void Cds1Item() override { hacks::ClearItemWeight12(); }
};

}  // namespace hacks
