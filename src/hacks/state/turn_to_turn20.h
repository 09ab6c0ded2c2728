#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "TurnToTurn" > "TurnToTurn20". Its own rules are not built yet.
class VeyraHackTurnToTurn20 : public hack::ProfiledHack<VeyraHackTurnToTurn20, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TurnToTurn20", .version = "1.0.7", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
