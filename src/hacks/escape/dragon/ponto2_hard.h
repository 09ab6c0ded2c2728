#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "Dragon" > "Ponto2Hard". Its own rules are not built yet.
class VeyraHackPonto2Hard : public hack::ProfiledHack<VeyraHackPonto2Hard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Ponto2Hard", .version = "1.1.8", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1Higi() override { hacks::TurnOnMainAF04(); }
    void Cds1MonsterSetting() override { hacks::ClearFloorByte15BC(); }
};

}  // namespace hacks
