#include "hacks/escape/dragon/ponto2_very_hard.h"

namespace hacks {

std::string VeyraHackPonto2VeryHard::GetHackName() const { return "Ponto2VeryHard"; }

}  // namespace hacks
