/*
 * Answers the hack's name, spelled the same as kProfile.name.
 */
#include "hacks/monster/ittidannketu_very_hard.h"

namespace hacks {

std::string VeyraHackIttidannketuVeryHard::GetHackName() const { return "IttidannketuVeryHard"; }

}  // namespace hacks
