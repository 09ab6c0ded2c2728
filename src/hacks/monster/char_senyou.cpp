#include "hacks/monster/char_senyou.h"

namespace hacks {

std::string VeyraHackCharSenyou::GetHackName() const { return "CharSenyou"; }

}  // namespace hacks
