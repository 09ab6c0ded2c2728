/*
 * Supplies the name of the harder variant of YokeinaOsewa.
 */
#include "hacks/state/yokeina_osewa_hard.h"

namespace hacks {

std::string VeyraHackYokeinaOsewaHard::GetHackName() const { return "YokeinaOsewaHard"; }

}  // namespace hacks
