/*
 * Returns the hack's name, the same text as the profile's name.
 */
#include "hacks/same_probability/same_probability_hard.h"

namespace hacks {

std::string VeyraHackSameProbabilityHard::GetHackName() const { return "SameProbabilityHard"; }

}  // namespace hacks
