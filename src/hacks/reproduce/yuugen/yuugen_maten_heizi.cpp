/*
 * Gives the hack's name, the same text as kProfile.name.
 */
#include "hacks/reproduce/yuugen/yuugen_maten_heizi.h"

namespace hacks {

std::string VeyraHackYuugenMatenHeizi::GetHackName() const { return "YuugenMatenHeizi"; }

}  // namespace hacks
