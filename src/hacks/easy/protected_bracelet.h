#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Easy" > "ProtectedBracelet". Its own rules are not built yet.
class VeyraHackProtectedBracelet
    : public hack::ProfiledHack<VeyraHackProtectedBracelet, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ProtectedBracelet", .version = "1.0.1", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
