#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "MonsterTableGinneko". Its own rules are not built yet.
class VeyraHackMonsterTableGinneko
    : public hack::ProfiledHack<VeyraHackMonsterTableGinneko, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterTableGinneko", .version = "1.0.2",
        .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame
    };
};

}  // namespace hacks
