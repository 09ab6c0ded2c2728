#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "StayFloor". Its own rules are not built yet.
class VeyraHackStayFloor : public hack::ProfiledHack<VeyraHackStayFloor, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "StayFloor", .version = "1.0.6", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges
    };
};

}  // namespace hacks
