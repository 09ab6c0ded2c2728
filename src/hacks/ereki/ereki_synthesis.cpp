#include "hacks/ereki/ereki_synthesis.h"

namespace hacks {

std::string VeyraHackErekiSynthesis::GetHackName() const { return "ErekiSynthesis"; }

}  // namespace hacks
