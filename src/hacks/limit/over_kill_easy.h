/*
 * Derives from OverKill through ProfiledHack, supplying its own profile and a variant index; the
 * inherited floor-start methods use that index to pick their row of kOverKillVariants.
 */
#pragma once

#include "hacks/limit/over_kill.h"

namespace hacks {

// Menu "Limit" > "OverKill" > "OverKillEasy": OverKill with milder numbers.
class VeyraHackOverKillEasy : public hack::ProfiledHack<VeyraHackOverKillEasy, VeyraHackOverKill> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OverKillEasy", .version = "1.22.30", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };

protected:
    OverKillVariant Variant() const override { return OverKillVariant::kEasy; }
};

}  // namespace hacks
