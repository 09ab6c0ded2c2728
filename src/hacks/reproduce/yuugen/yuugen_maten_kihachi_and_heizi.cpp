/*
 * Gives the hack's name, the same text as kProfile.name.
 */
#include "hacks/reproduce/yuugen/yuugen_maten_kihachi_and_heizi.h"

namespace hacks {

std::string VeyraHackYuugenMatenKihachiAndHeizi::GetHackName() const { return "YuugenMatenKihachiAndHeizi"; }

}  // namespace hacks
