#include "hacks/ereki/first_boxes_only.h"

namespace hacks {

std::string VeyraHackFirstBoxesOnly::GetHackName() const { return "FirstBoxesOnly"; }

}  // namespace hacks
