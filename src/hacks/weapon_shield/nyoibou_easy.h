#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Weapon/Shield" > "Nyoibou" > "NyoibouEasy". Its own rules are not built yet.
class VeyraHackNyoibouEasy : public hack::ProfiledHack<VeyraHackNyoibouEasy, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "NyoibouEasy", .version = "1.0.2", .dungeons = game::kDungeonGroupB
    };

    int AddHaveItem() override { return hacks::AddIdentifiedItem(26); }
};

}  // namespace hacks
