#include "hacks/monster/himitsu_no_hanazono.h"

namespace hacks {

std::string VeyraHackHimitsuNoHanazono::GetHackName() const { return "HimitsuNoHanazono"; }

}  // namespace hacks
