#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "Fire" > "Fire". Its own rules are not built yet.
class VeyraHackFire : public hack::ProfiledHack<VeyraHackFire, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "Fire", .dungeons = game::kDungeonGroupB};

    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And286To288(monsterStatus); }
};

}  // namespace hacks
