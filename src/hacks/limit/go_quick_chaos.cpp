/*
 * Returns the GoQuickChaos+ name; its conversions are defined in go_quick.cpp.
 */
#include "hacks/limit/go_quick_chaos.h"

namespace hacks {

std::string VeyraHackGoQuickChaos::GetHackName() const { return "GoQuickChaos+"; }

}  // namespace hacks
