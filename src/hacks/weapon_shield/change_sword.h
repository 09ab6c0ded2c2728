#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Weapon/Shield" > "ChangeSword". Its own rules are not built yet.
class VeyraHackChangeSword : public hack::ProfiledHack<VeyraHackChangeSword, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChangeSword", .version = "1.0.6", .dungeons = game::kDungeonGroupB
    };

    void Cds1MonsterStatus() override { hacks::SetNoDropRate3Types181To183And286To288(monsterStatus); }
};

}  // namespace hacks
