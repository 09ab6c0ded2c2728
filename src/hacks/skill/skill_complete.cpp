/*
 * Returns for both hacks the same names their profiles carry.
 */
#include "hacks/skill/skill_complete.h"

namespace hacks {

std::string VeyraHackSkillComplete::GetHackName() const { return "SkillComplete"; }

std::string VeyraHackSkillCompleteEasy::GetHackName() const { return "SkillCompleteEasy"; }

}  // namespace hacks
