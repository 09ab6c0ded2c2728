#include "hacks/escape/onigokko.h"

namespace hacks {

std::string VeyraHackOnigokko::GetHackName() const { return "Onigokko"; }

}  // namespace hacks
