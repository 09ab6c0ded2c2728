#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Limit" > "Potentiality". Its own rules are not built yet.
class VeyraHackPotentiality : public hack::ProfiledHack<VeyraHackPotentiality, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Potentiality", .version = "1.0.2",
        .dungeons = {game::kDungeonGachinkoManpokei, game::kDungeonManpoNoKeiken},
        .switches = hack::kDefaultSwitches | hack::kLiftFloorTo9999
    };
};

}  // namespace hacks
