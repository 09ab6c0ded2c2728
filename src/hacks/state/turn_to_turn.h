#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "TurnToTurn" > "TurnToTurn10". Its own rules are not built yet.
class VeyraHackTurnToTurn : public hack::ProfiledHack<VeyraHackTurnToTurn, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TurnToTurn10", .version = "1.0.6", .dungeons = game::kDungeonGroupC
    };
};

}  // namespace hacks
