/*
 * Returns the hack's name, the same text as the profile's name.
 */
#include "hacks/reproduce/yuugen/yuugen_maten_minamo_and_zinpachi.h"

namespace hacks {

std::string VeyraHackYuugenMatenMinamoAndZinpachi::GetHackName() const { return "YuugenMatenMinamoAndZinpachi"; }

}  // namespace hacks
