#include "hacks/reproduce/yuugen/yuugen_hard.h"

namespace hacks {

std::string VeyraHackYuugenHard::GetHackName() const { return "YuugenHard"; }

}  // namespace hacks
