/*
 * Returns the hack's name, the same text as the profile's name.
 */
#include "hacks/same_probability/same_probability.h"

namespace hacks {

std::string VeyraHackSameProbability::GetHackName() const { return "SameProbability"; }

}  // namespace hacks
