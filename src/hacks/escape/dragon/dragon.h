#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "Dragon" > "Dragon". Its own rules are not built yet.
class VeyraHackDragon : public hack::ProfiledHack<VeyraHackDragon, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Dragon", .version = "1.0.7", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1Higi() override { hacks::TurnOnMainAF04(); }
    void Cds1MonsterSetting() override { hacks::ClearFloorByte15BC(); }
};

}  // namespace hacks
