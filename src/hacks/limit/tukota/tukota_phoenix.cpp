#include "hacks/limit/tukota/tukota_phoenix.h"

namespace hacks {

std::string VeyraHackTukotaPhoenix::GetHackName() const { return "TukotaPhoenix"; }

}  // namespace hacks
