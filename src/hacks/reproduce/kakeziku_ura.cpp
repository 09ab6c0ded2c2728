#include "hacks/reproduce/kakeziku_ura.h"

namespace hacks {

std::string VeyraHackKakezikuUra::GetHackName() const { return "KakezikuUra"; }

}  // namespace hacks
