/*
 * Returns a literal name that is not derived from kProfile.name.
 */
#include "hacks/seal_resonance/seal_attached_weapon/seal_attached_weapon2.h"

namespace hacks {

std::string VeyraHackSealAttachedWeapon2::GetHackName() const { return "SealAttachedWeapon2"; }

}  // namespace hacks
