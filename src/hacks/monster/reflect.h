#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Reflect". Its own rules are not built yet.
class VeyraHackReflect : public hack::ProfiledHack<VeyraHackReflect, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Reflect", .version = "1.0.2", .dungeons = game::kDungeonGroupB,
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };
};

}  // namespace hacks
