#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SameProbability" > "AllItemMinusHigiErekiHard" > "AllItemMinusHigiErekiHard (HigiShop)". Its own
// rules are not built yet.
class VeyraHackAllItemMinusHigiErekiHard_hs
    : public hack::ProfiledHack<VeyraHackAllItemMinusHigiErekiHard_hs, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "AllItemMinusHigiErekiHard (HigiShop)", .version = "1.0.8", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    void Cds3MonsterAttack() override { hacks::RandomizeChrStaffKinds(); }
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
};

}  // namespace hacks
