/*
 * Gives the hack's name, which matches the profile's name field.
 */
#include "hacks/weapon_shield/yomino_minasoko.h"

namespace hacks {

std::string VeyraHackYominoMinasoko::GetHackName() const { return "YominoMinasoko"; }

}  // namespace hacks
