/*
 * Returns the fixed name of each of the three chained hacks, the same string as its profile's.
 */
#include "hacks/reproduce/quarter_hamabe.h"

namespace hacks {

std::string VeyraHackQuarterHamabe::GetHackName() const { return "QuarterHamabe"; }

std::string VeyraHackQuarterHamabeHard::GetHackName() const { return "QuarterHamabeHard"; }

std::string VeyraHackQHFrightNight::GetHackName() const { return "QHFrightNight"; }

}  // namespace hacks
