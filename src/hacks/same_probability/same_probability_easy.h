/*
 * Defines a hack from a constant profile plus two hooks that pass straight to shared bodies, so a
 * change in those bodies reaches the other hacks that call them too.
 */
#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SameProbability" > "SameProbability" > "SameProbabilityEasy". Its own rules are not built yet.
class VeyraHackSameProbabilityEasy
    : public hack::ProfiledHack<VeyraHackSameProbabilityEasy, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SameProbabilityEasy", .version = "1.0.9", .dungeons = game::kDungeonGroupAWithKarakuriAndIttidannketu
    };

    // Hands over the inherited trapPop for the shared body to work on.
    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout17(trapPop); }
    void Cds3MonsterAttack() override { hacks::RandomizeChrStaffKinds(); }
};

}  // namespace hacks
