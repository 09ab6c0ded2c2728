#include "hacks/reproduce/shinpi_no_hokora.h"

namespace hacks {

std::string VeyraHackShinpiNoHokora::GetHackName() const { return "ShinpiNoHokora"; }

}  // namespace hacks
