#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "CrossingMonsters". Its own rules are not built yet.
class VeyraHackCrossingMonsters : public hack::ProfiledHack<VeyraHackCrossingMonsters, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "CrossingMonsters", .version = "1.1.6", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame | hack::kSealBonusOnNewTurn
    };
};

}  // namespace hacks
