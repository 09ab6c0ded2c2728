#include "hacks/item/bunretsu_no_tsubo.h"

namespace hacks {

std::string VeyraHackBunretsuNoTsubo::GetHackName() const { return "BunretsuNoTsubo+"; }

}  // namespace hacks
