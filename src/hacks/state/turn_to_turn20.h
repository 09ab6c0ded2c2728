#pragma once

#include <cstdint>

#include "hacks/state/turn_to_turn.h"

namespace hacks {

// Menu "State" > "TurnToTurn" > "TurnToTurn20": TurnToTurn with halves of twenty turns.
class VeyraHackTurnToTurn20 : public hack::ProfiledHack<VeyraHackTurnToTurn20, VeyraHackTurnToTurn> {
public:
    static constexpr hack::HackProfile kProfile = VeyraHackTurnToTurn::kProfile.Named("TurnToTurn20", "1.0.7");
    static constexpr std::uint32_t kPeriod = 20;

    int Init() override;
};

}  // namespace hacks
