#include "hacks/reproduce/motto_genten_kaiki.h"

namespace hacks {

std::string VeyraHackMottoGentenKaiki::GetHackName() const { return "MottoGentenKaiki"; }

}  // namespace hacks
