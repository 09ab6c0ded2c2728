#include "hacks/escape/selecting_bracelets.h"

namespace hacks {

std::string VeyraHackSelectingBracelets::GetHackName() const { return "SelectingBracelets"; }

}  // namespace hacks
