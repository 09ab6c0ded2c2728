#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SameProbability" > "AllItem". Its own rules are not built yet.
class VeyraHackAllItem : public hack::ProfiledHack<VeyraHackAllItem, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "AllItem", .version = "1.0.9", .dungeons = game::kDungeonGroupA
    };

    void Cds3MonsterAttack() override { hacks::RandomizeChrStaffKinds(); }
};

}  // namespace hacks
