#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Easy" > "CutWavers". Its own rules are not built yet.
class VeyraHackCutWavers : public hack::ProfiledHack<VeyraHackCutWavers, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "CutWavers", .version = "1.0.2", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
