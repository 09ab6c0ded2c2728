/*
 * Returns the hack's fixed name as a new string.
 */
#include "hacks/limit/tukota_phoenix.h"

namespace hacks {

std::string VeyraHackTukotaPhoenix::GetHackName() const { return "TukotaPhoenix"; }

}  // namespace hacks
