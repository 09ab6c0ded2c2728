#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "Baika". Its own rules are not built yet.
class VeyraHackBaika : public hack::ProfiledHack<VeyraHackBaika, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Baika", .switches = hack::kDefaultSwitches | hack::kSkipSealBonusRefresh | hack::kSealBonusOnNewTurn
    };
};

}  // namespace hacks
