#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Escape" > "Dragon" > "Ponto". Its own rules are not built yet.
class VeyraHackPonto : public hack::ProfiledHack<VeyraHackPonto, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Ponto", .version = "1.0.8", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1Higi() override { hacks::TurnOnMainAF04(); }
    void Cds1MonsterSetting() override { hacks::ClearFloorByte15BC(); }
};

}  // namespace hacks
