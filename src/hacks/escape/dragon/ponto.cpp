/*
 * Gives the Ponto hack its fixed display name.
 */
#include "hacks/escape/dragon/ponto.h"

namespace hacks {

std::string VeyraHackPonto::GetHackName() const { return "Ponto"; }

}  // namespace hacks
