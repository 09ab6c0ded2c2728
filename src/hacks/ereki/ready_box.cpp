#include "hacks/ereki/ready_box.h"

namespace hacks {

std::string VeyraHackReadyBox::GetHackName() const { return "ReadyBox"; }

}  // namespace hacks
