#include "hacks/cooperate/share_dead.h"

namespace hacks {

std::string VeyraHackShareDead::GetHackName() const { return "ShareDead"; }

}  // namespace hacks
