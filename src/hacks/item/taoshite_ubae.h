#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "TaoshiteUbae" > "TaoshiteUbae". Its own rules are not built yet.
class VeyraHackTaoshiteUbae : public hack::ProfiledHack<VeyraHackTaoshiteUbae, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TaoshiteUbae", .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };
};

}  // namespace hacks
