/*
 * Returns the hack's literal name, which repeats kProfile.name by hand.
 */
#include "hacks/seal_resonance/seal_attached_weapon/seal_attached_weapon.h"

namespace hacks {

std::string VeyraHackSealAttachedWeapon::GetHackName() const { return "SealAttachedWeapon"; }

}  // namespace hacks
