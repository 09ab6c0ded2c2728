#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SameProbability" > "SameProbability" > "SameProbabilityHard". Its own rules are not built yet.
class VeyraHackSameProbabilityHard
    : public hack::ProfiledHack<VeyraHackSameProbabilityHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SameProbabilityHard", .version = "1.0.3", .dungeons = game::kDungeonGroupAWithKarakuriAndIttidannketu
    };

    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKind17); }
};

}  // namespace hacks
