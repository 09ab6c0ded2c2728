#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "HardHealing". Its own rules are not built yet.
class VeyraHackHardHealing : public hack::ProfiledHack<VeyraHackHardHealing, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "HardHealing", .version = "1.0.4", .dungeons = game::kDungeonGroupA
    };

    void Cds1MonsterStatus() override { hacks::CopyType200RoutinesTo298To300(monsterStatus); }
};

}  // namespace hacks
