#include "hacks/item/torarete_tamaruka.h"

namespace hacks {

std::string VeyraHackTorareteTamaruka::GetHackName() const { return "TorareteTamaruka"; }

}  // namespace hacks
