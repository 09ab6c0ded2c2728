/*
 * Returns ChouhiHard2's name, the same text as in its kProfile.
 */
#include "hacks/monster/chouhi_hard2.h"

namespace hacks {

std::string VeyraHackChouhiHard2::GetHackName() const { return "ChouhiHard2"; }

}  // namespace hacks
