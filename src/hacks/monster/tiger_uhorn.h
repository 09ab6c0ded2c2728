#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "TigerUhorn". Its own rules are not built yet.
class VeyraHackTigerUhorn : public hack::ProfiledHack<VeyraHackTigerUhorn, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TigerUhorn", .version = "1.0.6", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };
};

}  // namespace hacks
