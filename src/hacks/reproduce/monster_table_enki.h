#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Veyra" > "MonsterTableEnki". Its own rules are not built yet.
class VeyraHackMonsterTableEnki : public hack::ProfiledHack<VeyraHackMonsterTableEnki, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterTableEnki", .version = "1.0.2", .switches = hack::kDefaultSwitches | hack::kMonsterListFromGame
    };
};

}  // namespace hacks
