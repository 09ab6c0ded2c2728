#include "hacks/synthesis/security_perikan.h"

namespace hacks {

std::string VeyraHackSecurityPerikan::GetHackName() const { return "SecurityPerikan"; }

}  // namespace hacks
