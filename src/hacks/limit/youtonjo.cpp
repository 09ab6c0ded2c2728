#include "hacks/limit/youtonjo.h"

namespace hacks {

std::string VeyraHackYoutonjo::GetHackName() const { return "Youtonjo"; }

}  // namespace hacks
