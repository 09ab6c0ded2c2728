#include "hacks/reproduce/fuumaseki_throw.h"

namespace hacks {

std::string VeyraHackFuumasekiThrow::GetHackName() const { return "FuumasekiThrow"; }

}  // namespace hacks
