#include "hacks/state/turn_to_turn.h"

namespace hacks {

std::string VeyraHackTurnToTurn::GetHackName() const { return "TurnToTurn10"; }

}  // namespace hacks
