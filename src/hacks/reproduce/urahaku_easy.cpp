#include "hacks/reproduce/urahaku_easy.h"

namespace hacks {

std::string VeyraHackUrahakuEasy::GetHackName() const { return "UrahakuEasy"; }

}  // namespace hacks
