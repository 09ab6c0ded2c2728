#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SameProbability" > "AllItemMinusHigiErekiHard2" > "AllItemMinusHigiErekiHard2". Its own rules are not
// built yet.
class VeyraHackAllItemMinusHigiErekiHard2
    : public hack::ProfiledHack<VeyraHackAllItemMinusHigiErekiHard2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "AllItemMinusHigiErekiHard2", .version = "1.0.8", .dungeons = game::kDungeonGroupA
    };

    void OnFloorStart() override { hacks::WriteChrRoutine3353Summon(); }
    void Cds3MonsterAttack() override { hacks::RandomizeChrStaffKinds(); }
};

}  // namespace hacks
