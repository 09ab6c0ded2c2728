#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Skill" > "SkillMaster". Their own rules are not built yet.
class VeyraHackSkillMaster : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches5_7_8.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_4; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15To20_23_27To31.Has(type); }
    void SetItemPopControlData() override { hacks::SetItemPopDataWithout182(itemPop); }
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
};

class VeyraHackSkillMasterEasy : public VeyraHackSkillMaster {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_2; }
    void ChangeHigi() override { hacks::SetAllHigiAtStart(); }
};

class VeyraHackSkillMasterDaraku : public VeyraHackSkillMaster {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_1; }

    // The hero level up to which level-ups were already counted.
    std::uint32_t lastLevel = 1;
};

}  // namespace hacks
