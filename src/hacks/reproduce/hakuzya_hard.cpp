#include "hacks/reproduce/hakuzya_hard.h"

namespace hacks {

std::string VeyraHackHakuzyaHard::GetHackName() const { return "HakuzyaHard"; }

}  // namespace hacks
