#pragma once

#include <cstdint>
#include <string>

#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Skill" > "SkillMaster". Their rules are not built yet: selected,
// they change nothing beyond what the driver does for every hack.
class VeyraHackSkillMaster : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
};

class VeyraHackSkillMasterEasy : public VeyraHackSkillMaster {
public:
    std::string GetHackName() const override;
};

class VeyraHackSkillMasterDaraku : public VeyraHackSkillMaster {
public:
    std::string GetHackName() const override;

    // The hero level up to which level-ups were already counted.
    std::uint32_t lastLevel = 1;
};

}  // namespace hacks
