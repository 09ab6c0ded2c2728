/*
 * Returns the hack's name, the same text as kProfile's name.
 */
#include "hacks/monster/ittidannketu_hard.h"

namespace hacks {

std::string VeyraHackIttidannketuHard::GetHackName() const { return "IttidannketuHard"; }

}  // namespace hacks
