/*
 * Returns the hack's name, the same text as its profile holds.
 */
#include "hacks/monster/sudden_death80.h"

namespace hacks {

std::string VeyraHackSuddenDeath80::GetHackName() const { return "SuddenDeath80"; }

}  // namespace hacks
