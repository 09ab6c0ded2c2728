#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Trap" > "WheelDrop". Its own rules are not built yet.
class VeyraHackWheelDrop : public hack::ProfiledHack<VeyraHackWheelDrop, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "WheelDrop", .version = "1.0.2", .dungeons = game::kHakujaAndUraHakuja
    };

    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And286To288(monsterStatus); }
};

}  // namespace hacks
