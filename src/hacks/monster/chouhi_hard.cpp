/*
 * Returns ChouhiHard's name, the same text as in its kProfile.
 */
#include "hacks/monster/chouhi_hard.h"

namespace hacks {

std::string VeyraHackChouhiHard::GetHackName() const { return "ChouhiHard"; }

}  // namespace hacks
