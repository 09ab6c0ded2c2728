#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SameProbability" > "AllItemMinusHigiErekiHard2" > "AllItemMinusHigiEreki (ErekiShop)". Its own rules
// are not built yet.
class VeyraHackAllItemMinusHigiErekiHard2_es
    : public hack::ProfiledHack<VeyraHackAllItemMinusHigiErekiHard2_es, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "AllItemMinusHigiEreki (ErekiShop)", .version = "1.0.8", .dungeons = game::kDungeonGroupA
    };

    void OnFloorStart() override { hacks::WriteChrRoutine3353Summon(); }
    void Cds3MonsterAttack() override { hacks::RandomizeChrStaffKinds(); }
};

}  // namespace hacks
