#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SameProbability" > "AllItemMinusHigiEreki" > "AllItemMinusHigiEreki". Its own rules are not built
// yet.
class VeyraHackAllItemMinusHigiEreki
    : public hack::ProfiledHack<VeyraHackAllItemMinusHigiEreki, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "AllItemMinusHigiEreki", .version = "1.0.8", .dungeons = game::kDungeonGroupA
    };

    void Cds3MonsterAttack() override { hacks::RandomizeChrStaffKinds(); }
};

}  // namespace hacks
