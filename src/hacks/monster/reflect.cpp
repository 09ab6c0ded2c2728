#include "hacks/monster/reflect.h"

namespace hacks {

std::string VeyraHackReflect::GetHackName() const { return "Reflect"; }

}  // namespace hacks
