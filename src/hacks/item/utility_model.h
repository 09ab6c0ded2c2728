#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "UtilityModel". Its own rules are not built yet.
class VeyraHackUtilityModel : public hack::ProfiledHack<VeyraHackUtilityModel, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "UtilityModel", .version = "1.0.4", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };
};

}  // namespace hacks
