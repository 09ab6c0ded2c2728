#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "GoQuick" > "GoQuick". Its own rules are not built yet.
class VeyraHackGoQuick : public hack::ProfiledHack<VeyraHackGoQuick, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GoQuick", .version = "1.0.7", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges
    };
};

}  // namespace hacks
