/*
 * Returns the fixed name string of the harder rule set.
 */
#include "hacks/item/malignant_grass_hard.h"

namespace hacks {

std::string VeyraHackMalignantGrassHard::GetHackName() const { return "MalignantGrassHard"; }

}  // namespace hacks
