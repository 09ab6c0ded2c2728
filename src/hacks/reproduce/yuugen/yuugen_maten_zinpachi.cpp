/*
 * Returns the hack's name, the same text as the profile's name.
 */
#include "hacks/reproduce/yuugen/yuugen_maten_zinpachi.h"

namespace hacks {

std::string VeyraHackYuugenMatenZinpachi::GetHackName() const { return "YuugenMatenZinpachi"; }

}  // namespace hacks
