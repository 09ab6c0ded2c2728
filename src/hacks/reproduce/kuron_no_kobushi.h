#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Reproduce" > "Kovra" > "KuronNoKobushi". Its own rules are not built yet.
class VeyraHackKuronNoKobushi : public hack::ProfiledHack<VeyraHackKuronNoKobushi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "KuronNoKobushi", .version = "1.1.4", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };
};

}  // namespace hacks
