/*
 * Returns the hard variant's own name as a newly built string.
 */
#include "hacks/reproduce/genten_kaiki_hard.h"

namespace hacks {

std::string VeyraHackGentenKaikiHard::GetHackName() const { return "GentenKaikiHard"; }

}  // namespace hacks
