#include "hacks/skill/skill_flashing.h"

namespace hacks {

std::string VeyraHackSkillFlashing::GetHackName() const { return "SkillFlashing"; }

std::string VeyraHackSkillFlashingHard::GetHackName() const { return "SkillFlashingHard"; }

}  // namespace hacks
