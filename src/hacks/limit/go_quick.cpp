#include "hacks/limit/go_quick.h"

namespace hacks {

std::string VeyraHackGoQuick::GetHackName() const { return "GoQuick"; }

}  // namespace hacks
