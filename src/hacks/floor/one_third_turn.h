#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "OneThirdTurn". Its own rules are not built yet.
class VeyraHackOneThirdTurn : public hack::ProfiledHack<VeyraHackOneThirdTurn, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OneThirdTurn", .version = "1.0.2", .dungeons = game::kDungeonGroupA
    };
};

}  // namespace hacks
