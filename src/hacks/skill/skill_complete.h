#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Skill" > "SkillComplete". Their own rules are not built yet.
class VeyraHackSkillComplete : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_7; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons22.Has(type); }
    void ChangeHigi() override { hacks::SetAllHigiAtStart(); }
};

class VeyraHackSkillCompleteEasy : public VeyraHackSkillComplete {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_1; }
};

}  // namespace hacks
