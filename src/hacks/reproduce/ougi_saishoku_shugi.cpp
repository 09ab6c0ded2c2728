/*
 * Returns the hack's name, the same text as in its profile.
 */
#include "hacks/reproduce/ougi_saishoku_shugi.h"

namespace hacks {

std::string VeyraHackOugiSaishokuShugi::GetHackName() const { return "OugiSaishokuShugi"; }

}  // namespace hacks
