#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterStick". Its own rules are not built yet.
class VeyraHackMonsterStick : public hack::ProfiledHack<VeyraHackMonsterStick, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterStick", .version = "1.0.8", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges
    };
};

}  // namespace hacks
