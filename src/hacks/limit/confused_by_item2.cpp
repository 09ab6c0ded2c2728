/*
 * Returns the name under which ConfusedByItem2 is listed in its profile.
 */
#include "hacks/limit/confused_by_item2.h"

namespace hacks {

std::string VeyraHackConfusedByItem2::GetHackName() const { return "ConfusedByItem2"; }

}  // namespace hacks
