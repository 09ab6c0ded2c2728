#include "hacks/item/malignant_grass.h"

namespace hacks {

std::string VeyraHackMalignantGrass::GetHackName() const { return "MalignantGrass"; }

}  // namespace hacks
