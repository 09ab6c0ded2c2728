#include "hacks/ereki/ready_box_easy.h"

namespace hacks {

std::string VeyraHackReadyBoxEasy::GetHackName() const { return "ReadyBoxEasy"; }

}  // namespace hacks
