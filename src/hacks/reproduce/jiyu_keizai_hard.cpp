/*
 * Gives the hard JiyuKeizai variant the name it reports for itself.
 */
#include "hacks/reproduce/jiyu_keizai_hard.h"

namespace hacks {

std::string VeyraHackJiyuKeizaiHard::GetHackName() const { return "JiyuKeizaiHard"; }

}  // namespace hacks
