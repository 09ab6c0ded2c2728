#include "hacks/reproduce/enki_maten.h"

namespace hacks {

std::string VeyraHackEnkiMaten::GetHackName() const { return "EnkiMaten"; }

}  // namespace hacks
