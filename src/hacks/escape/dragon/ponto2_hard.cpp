/*
 * Gives the Ponto2Hard hack its fixed display name.
 */
#include "hacks/escape/dragon/ponto2_hard.h"

namespace hacks {

std::string VeyraHackPonto2Hard::GetHackName() const { return "Ponto2Hard"; }

}  // namespace hacks
