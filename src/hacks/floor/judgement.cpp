#include "hacks/floor/judgement.h"

namespace hacks {

std::string VeyraHackJudgement::GetHackName() const { return "Judgement"; }

}  // namespace hacks
