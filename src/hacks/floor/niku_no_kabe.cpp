#include "hacks/floor/niku_no_kabe.h"

namespace hacks {

std::string VeyraHackNikuNoKabe::GetHackName() const { return "NikuNoKabe"; }

}  // namespace hacks
