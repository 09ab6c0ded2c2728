/*
 * Gives the hack's name, the same text as kProfile.name.
 */
#include "hacks/reproduce/yuugen/yuugen_maten_kihachi.h"

namespace hacks {

std::string VeyraHackYuugenMatenKihachi::GetHackName() const { return "YuugenMatenKihachi"; }

}  // namespace hacks
