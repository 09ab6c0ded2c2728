#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "SpecialAttack" > "Thunder". Its own rules are not built yet.
class VeyraHackThunder : public hack::ProfiledHack<VeyraHackThunder, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Thunder", .version = "1.0.7", .dungeons = game::kHakujaAndUraHakuja,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };
};

}  // namespace hacks
