#include "hacks/monster/onigiri.h"

namespace hacks {

std::string VeyraHackOnigiri::GetHackName() const { return "Onigiri"; }

}  // namespace hacks
