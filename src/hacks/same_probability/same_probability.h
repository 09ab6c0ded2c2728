#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SameProbability" > "SameProbability" > "SameProbability". Its own rules are not built yet.
class VeyraHackSameProbability : public hack::ProfiledHack<VeyraHackSameProbability, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SameProbability", .version = "1.0.15", .dungeons = game::kDungeonGroupAWithKarakuriAndIttidannketu
    };

    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout17(trapPop); }
    void Cds3MonsterAttack() override { hacks::RandomizeChrStaffKinds(); }
};

}  // namespace hacks
