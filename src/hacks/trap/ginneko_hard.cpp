/*
 * Returns each Ginneko class's own fixed hack name, the same text as its kProfile name.
 */
#include "hacks/trap/ginneko_hard.h"

namespace hacks {

std::string VeyraHackGinnekoHard::GetHackName() const { return "GinnekoHard"; }

std::string VeyraHackGinnekoVeryHard::GetHackName() const { return "GinnekoVeryHard"; }

std::string VeyraHackGinnekoHardest::GetHackName() const { return "GinnekoHardest"; }

}  // namespace hacks
