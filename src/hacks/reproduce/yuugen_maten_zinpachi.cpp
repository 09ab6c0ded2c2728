/*
 * Returns the fixed name string by which this hack is known.
 */
#include "hacks/reproduce/yuugen_maten_zinpachi.h"

namespace hacks {

std::string VeyraHackYuugenMatenZinpachi::GetHackName() const { return "YuugenMatenZinpachi"; }

}  // namespace hacks
