#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Shop" > "KaneNoMouja". Its own rules are not built yet.
class VeyraHackKaneNoMouja : public hack::ProfiledHack<VeyraHackKaneNoMouja, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "KaneNoMouja", .version = "1.0.7", .dungeons = game::kDungeonGroupB
    };

    void Cds1MonsterSetting() override { hacks::ClearFloorByte15BC(); }
};

}  // namespace hacks
