#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "Onigiri". Its own rules are not built yet.
class VeyraHackOnigiri : public hack::ProfiledHack<VeyraHackOnigiri, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Onigiri", .version = "1.0.4", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };
};

}  // namespace hacks
