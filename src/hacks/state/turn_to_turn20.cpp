/*
 * Gives the twenty-turn variant its name; its Init sits in turn_to_turn.cpp.
 */
#include "hacks/state/turn_to_turn20.h"

namespace hacks {

std::string VeyraHackTurnToTurn20::GetHackName() const { return "TurnToTurn20"; }

}  // namespace hacks
