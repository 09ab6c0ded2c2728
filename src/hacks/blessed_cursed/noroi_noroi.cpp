/*
 * Returns this hack's fixed name, the same text as its profile holds.
 */
#include "hacks/blessed_cursed/noroi_noroi.h"

namespace hacks {

std::string VeyraHackNoroiNoroi::GetHackName() const { return "NoroiNoroi"; }

}  // namespace hacks
