/*
 * Returns a literal name; renaming the hack means editing kProfile too.
 */
#include "hacks/seal_resonance/seal_attached_weapon/seal_attached_weapon_hard2.h"

namespace hacks {

std::string VeyraHackSealAttachedWeaponHard2::GetHackName() const { return "SealAttachedWeaponHard2"; }

}  // namespace hacks
