#include "hacks/skill/skill_master.h"

namespace hacks {

std::string VeyraHackSkillMaster::GetHackName() const { return "SkillMaster"; }

std::string VeyraHackSkillMasterEasy::GetHackName() const { return "SkillMasterEasy"; }

std::string VeyraHackSkillMasterDaraku::GetHackName() const { return "SkillMasterDaraku"; }

}  // namespace hacks
