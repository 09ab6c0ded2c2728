#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "IttidannketuNoEquipment". Its own rules are not built yet.
class VeyraHackIttidannketuNoEquipment
    : public hack::ProfiledHack<VeyraHackIttidannketuNoEquipment, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "IttidannketuNoEquipment", .version = "1.0.2", .dungeons = {game::kDungeonIttidannketu}
    };

    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And286To288(monsterStatus); }
};

}  // namespace hacks
