/*
 * Returns the hack's name, the same text as the profile's name.
 */
#include "hacks/same_probability/same_probability_easy.h"

namespace hacks {

std::string VeyraHackSameProbabilityEasy::GetHackName() const { return "SameProbabilityEasy"; }

}  // namespace hacks
