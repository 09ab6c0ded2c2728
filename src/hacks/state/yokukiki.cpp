#include "hacks/state/yokukiki.h"

namespace hacks {

std::string VeyraHackYokukiki::GetHackName() const { return "Yokukiki"; }

}  // namespace hacks
