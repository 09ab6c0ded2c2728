#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Shop" > "TorazuniIkeruka". Its own rules are not built yet.
class VeyraHackTorazuniIkeruka : public hack::ProfiledHack<VeyraHackTorazuniIkeruka, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TorazuniIkeruka", .version = "1.0.2", .dungeons = game::kDungeonGroupB
    };

    void Cds1MonsterSetting() override { hacks::SetFloorByte15AETo3(); }
};

}  // namespace hacks
