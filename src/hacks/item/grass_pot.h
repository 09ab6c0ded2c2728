#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "GrassPot". Its own rules are not built yet.
class VeyraHackGrassPot : public hack::ProfiledHack<VeyraHackGrassPot, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GrassPot", .version = "1.0.3", .dungeons = game::kHakujaAndUraHakuja
    };

    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And286To288(monsterStatus); }
};

}  // namespace hacks
