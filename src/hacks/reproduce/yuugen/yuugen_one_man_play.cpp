#include "hacks/reproduce/yuugen/yuugen_one_man_play.h"

namespace hacks {

std::string VeyraHackYuugenOneManPlay::GetHackName() const { return "YuugenOneManPlay"; }

}  // namespace hacks
