/*
 * Supplies the name string by which the SuddenDeath100 class identifies itself.
 */
#include "hacks/monster/sudden_death100.h"

namespace hacks {

std::string VeyraHackSuddenDeath100::GetHackName() const { return "SuddenDeath100"; }

}  // namespace hacks
