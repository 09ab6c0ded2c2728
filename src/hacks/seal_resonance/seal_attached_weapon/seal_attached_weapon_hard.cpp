/*
 * Returns the hack's name from a literal separate from kProfile.name.
 */
#include "hacks/seal_resonance/seal_attached_weapon/seal_attached_weapon_hard.h"

namespace hacks {

std::string VeyraHackSealAttachedWeaponHard::GetHackName() const { return "SealAttachedWeaponHard"; }

}  // namespace hacks
