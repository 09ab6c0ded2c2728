/*
 * Returns the hack's name, the same text as its profile holds.
 */
#include "hacks/monster/sudden_death50.h"

namespace hacks {

std::string VeyraHackSuddenDeath50::GetHackName() const { return "SuddenDeath50"; }

}  // namespace hacks
