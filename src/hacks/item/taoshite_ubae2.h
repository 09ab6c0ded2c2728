#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "TaoshiteUbae" > "TaoshiteUbae2". Its own rules are not built yet.
class VeyraHackTaoshiteUbae2 : public hack::ProfiledHack<VeyraHackTaoshiteUbae2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TaoshiteUbae2", .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };
};

}  // namespace hacks
