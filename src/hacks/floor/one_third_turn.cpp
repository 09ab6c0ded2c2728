#include "hacks/floor/one_third_turn.h"

namespace hacks {

std::string VeyraHackOneThirdTurn::GetHackName() const { return "OneThirdTurn"; }

}  // namespace hacks
