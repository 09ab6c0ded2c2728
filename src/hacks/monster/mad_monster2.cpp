/*
 * Answers the hack's name, spelled the same as kProfile.name.
 */
#include "hacks/monster/mad_monster2.h"

namespace hacks {

std::string VeyraHackMadMonster2::GetHackName() const { return "MadMonster2"; }

}  // namespace hacks
