#include "hacks/escape/jobutsu.h"

namespace hacks {

std::string VeyraHackJobutsu::GetHackName() const { return "Jobutsu"; }

}  // namespace hacks
