#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Weapon/Shield" > "Syoumen". Its own rules are not built yet.
class VeyraHackSyoumen : public hack::ProfiledHack<VeyraHackSyoumen, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Syoumen", .version = "1.0.2", .dungeons = game::kDungeonGroupB
    };

    int AddHaveItem() override { return hacks::AddIdentifiedItem(73); }
};

}  // namespace hacks
