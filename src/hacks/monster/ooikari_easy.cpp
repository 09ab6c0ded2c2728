/*
 * Returns the hack's name, the same text as kProfile.name.
 */
#include "hacks/monster/ooikari_easy.h"

namespace hacks {

std::string VeyraHackOoikariEasy::GetHackName() const { return "OoikariEasy"; }

}  // namespace hacks
