#include "hacks/reproduce/isshoku_sokuhatsu.h"

namespace hacks {

std::string VeyraHackIsshokuSokuhatsu::GetHackName() const { return "IsshokuSokuhatsu"; }

}  // namespace hacks
