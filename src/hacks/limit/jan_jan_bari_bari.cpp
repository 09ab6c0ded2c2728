#include "hacks/limit/jan_jan_bari_bari.h"

namespace hacks {

std::string VeyraHackJanJanBariBari::GetHackName() const { return "JanJanBariBari"; }

}  // namespace hacks
