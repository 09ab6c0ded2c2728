#include "hacks/state/tobazu.h"

namespace hacks {

std::string VeyraHackTobazu::GetHackName() const { return "Tobazu"; }

}  // namespace hacks
