/*
 * Gives the hack's name as a string with the same text as kProfile.name.
 */
#include "hacks/reproduce/ura_hakuja2.h"

namespace hacks {

std::string VeyraHackUraHakuja2::GetHackName() const { return "UraHakuja2"; }

}  // namespace hacks
