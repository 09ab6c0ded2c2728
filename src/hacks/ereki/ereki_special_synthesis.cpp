#include "hacks/ereki/ereki_special_synthesis.h"

namespace hacks {

std::string VeyraHackErekiSpecialSynthesis::GetHackName() const { return "ErekiSpecialSynthesis"; }

}  // namespace hacks
