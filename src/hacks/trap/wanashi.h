#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Trap" > "Wanashi". Its own rules are not built yet.
class VeyraHackWanashi : public hack::ProfiledHack<VeyraHackWanashi, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Wanashi", .version = "1.0.1", .switches = hack::kDefaultSwitches | hack::kWorkAreaBit10
    };
};

}  // namespace hacks
