#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Weapon/Shield" > "Nyoibou" > "Nyoibou". Its own rules are not built yet.
class VeyraHackNyoibou : public hack::ProfiledHack<VeyraHackNyoibou, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Nyoibou", .version = "1.0.4", .dungeons = game::kDungeonGroupB
    };

    int AddHaveItem() override { return hacks::AddIdentifiedItem(26); }
};

}  // namespace hacks
