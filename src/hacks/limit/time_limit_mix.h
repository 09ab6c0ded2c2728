#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "TimeLimitMix". Its own rules are not built yet.
class VeyraHackTimeLimitMix : public hack::ProfiledHack<VeyraHackTimeLimitMix, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TimeLimitMix", .version = "1.0.5", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
