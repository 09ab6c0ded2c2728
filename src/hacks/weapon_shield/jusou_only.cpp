/*
 * Gives the hack's name; a rename must also change kProfile.name.
 */
#include "hacks/weapon_shield/jusou_only.h"

namespace hacks {

std::string VeyraHackJusouOnly::GetHackName() const { return "JusouOnly"; }

}  // namespace hacks
