#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "GoQuick" > "GoQuickChaos+". Its own rules are not built yet.
class VeyraHackGoQuickChaos : public hack::ProfiledHack<VeyraHackGoQuickChaos, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GoQuickChaos+", .version = "1.0.11", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges
    };
};

}  // namespace hacks
