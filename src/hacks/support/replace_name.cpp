/*
 * Returns the name only; replaceIni is not touched here.
 */
#include "hacks/support/replace_name.h"

namespace hacks {

std::string VeyraHackReplaceName::GetHackName() const { return "ReplaceName"; }

}  // namespace hacks
