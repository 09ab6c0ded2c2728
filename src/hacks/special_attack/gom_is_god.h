#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "GomIsGod". Its own rules are not built yet.
class VeyraHackGomIsGod : public hack::ProfiledHack<VeyraHackGomIsGod, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "GomIsGod", .version = "1.0.5", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };
};

}  // namespace hacks
