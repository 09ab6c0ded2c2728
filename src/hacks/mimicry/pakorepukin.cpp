/*
 * Supplies the menu name, spelled the same as kProfile.name.
 */
#include "hacks/mimicry/pakorepukin.h"

namespace hacks {

std::string VeyraHackPakorepukin::GetHackName() const { return "Pakorepukin"; }

}  // namespace hacks
