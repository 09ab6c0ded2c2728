/*
 * Gives the hack's name, the same text as kProfile.name.
 */
#include "hacks/reproduce/yuugen/yuugen_maten_minamo.h"

namespace hacks {

std::string VeyraHackYuugenMatenMinamo::GetHackName() const { return "YuugenMatenMinamo"; }

}  // namespace hacks
