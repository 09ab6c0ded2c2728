#pragma once

#include "hack/veyra_hack.h"
#include "hacks/limit/hurry_up.h"

namespace hacks {

// Menu "Limit" > "HurryUp" > "FuryUp": HurryUp with 35 minutes, and the
// status counter +442 of the hero's side held.
class VeyraHackFuryUp : public hack::ProfiledHack<VeyraHackFuryUp, VeyraHackHurryUp> {
public:
    static constexpr hack::HackProfile kProfile = VeyraHackHurryUp::kProfile.Named("FuryUp");
    static constexpr HurryRules kRules{.limit = {LimitCounter::kPlayTime, 126000, LimitOutcome::kKillHero},
                                       .anger = AngerHold::kHeld};

protected:
    const HurryRules& Rules() const override { return kRules; }
};

}  // namespace hacks
