#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SameProbability" > "AllItemMinusHigiErekiHard" > "AllItemMinusHigiErekiHard (ErekiShop)". Its own
// rules are not built yet.
class VeyraHackAllItemMinusHigiErekiHard_es
    : public hack::ProfiledHack<VeyraHackAllItemMinusHigiErekiHard_es, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "AllItemMinusHigiErekiHard (ErekiShop)", .version = "1.0.8", .dungeons = game::kDungeonGroupA
    };

    void Cds3MonsterAttack() override { hacks::RandomizeChrStaffKinds(); }
};

}  // namespace hacks
