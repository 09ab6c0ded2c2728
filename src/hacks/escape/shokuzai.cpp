#include "hacks/escape/shokuzai.h"

namespace hacks {

std::string VeyraHackShokuzai::GetHackName() const { return "Shokuzai"; }

}  // namespace hacks
