#include "hacks/ereki/kotsushin_plus.h"

namespace hacks {

std::string VeyraHackKotsushinPlus::GetHackName() const { return "KotsushinPlus"; }

std::string VeyraHackKotsushinPlus2::GetHackName() const { return "KotsushinPlus2"; }

}  // namespace hacks
