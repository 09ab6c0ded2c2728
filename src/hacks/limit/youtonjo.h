#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "Youtonjo". Its own rules are not built yet.
class VeyraHackYoutonjo : public hack::ProfiledHack<VeyraHackYoutonjo, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Youtonjo", .version = "1.0.5", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };
};

}  // namespace hacks
