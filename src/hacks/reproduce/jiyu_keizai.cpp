#include "hacks/reproduce/jiyu_keizai.h"

namespace hacks {

std::string VeyraHackJiyuKeizai::GetHackName() const { return "JiyuKeizai"; }

}  // namespace hacks
