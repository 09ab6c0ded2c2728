#pragma once

#include <cstdint>

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Skill" > "SkillMaster". Their own rules are not built yet.
class VeyraHackSkillMaster : public hack::ProfiledHack<VeyraHackSkillMaster, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SkillMaster", .version = "1.0.4", .dungeons = game::kDungeonGroupCWithoutChouhiAndFightIppatsu,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    void SetItemPopControlData() override { hacks::SetItemPopDataWithout182(itemPop); }
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
};

class VeyraHackSkillMasterEasy : public hack::ProfiledHack<VeyraHackSkillMasterEasy, VeyraHackSkillMaster> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SkillMasterEasy", .version = "1.0.2", .dungeons = game::kDungeonGroupCWithoutChouhiAndFightIppatsu,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    void ChangeHigi() override { hacks::SetAllHigiAtStart(); }
};

class VeyraHackSkillMasterDaraku : public hack::ProfiledHack<VeyraHackSkillMasterDaraku, VeyraHackSkillMaster> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SkillMasterDaraku", .version = "1.0.1", .dungeons = game::kDungeonGroupCWithoutChouhiAndFightIppatsu,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    // The hero level up to which level-ups were already counted.
    std::uint32_t lastLevel = 1;
};

}  // namespace hacks
