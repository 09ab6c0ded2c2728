#pragma once

#include <string>

#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Skill" > "SkillComplete". Their rules are not built yet: selected,
// they change nothing beyond what the driver does for every hack.
class VeyraHackSkillComplete : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
};

class VeyraHackSkillCompleteEasy : public VeyraHackSkillComplete {
public:
    std::string GetHackName() const override;
};

}  // namespace hacks
