/*
 * Supplies the harder famine's name; its item rules are in famine.cpp.
 */
#include "hacks/item/famine_hard.h"

namespace hacks {

std::string VeyraHackFamineHard::GetHackName() const { return "FamineHard"; }

}  // namespace hacks
