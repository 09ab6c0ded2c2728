#pragma once

#include <cstdint>

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Skill" > "SkillMaster": the hero starts without techniques and new
// items turn into technique books now and then.
class VeyraHackSkillMaster : public hack::ProfiledHack<VeyraHackSkillMaster, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SkillMaster", .version = "1.0.4", .dungeons = game::kDungeonGroupCWithoutChouhiAndFightIppatsu,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    // 60 in 256 new replaceable items become a technique book, or now and then scroll 194.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Higi() override;
    void SetItemPopControlData() override { hacks::SetItemPopDataWithout182(itemPop); }
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
};

// Every technique from the start; items stay as they are.
class VeyraHackSkillMasterEasy : public hack::ProfiledHack<VeyraHackSkillMasterEasy, VeyraHackSkillMaster> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SkillMasterEasy", .version = "1.0.2", .dungeons = game::kDungeonGroupCWithoutChouhiAndFightIppatsu,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    Mask ObjConvertItem(ObjView, ObjExtView, GameAddress) override { return 0; }
    void ChangeHigi() override { hacks::SetAllHigiAtStart(); }
};

// Every technique from the start; one is lost for each new floor from floor 2
// on and for each level gained, down to ten.
class VeyraHackSkillMasterDaraku : public hack::ProfiledHack<VeyraHackSkillMasterDaraku, VeyraHackSkillMaster> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SkillMasterDaraku", .version = "1.0.1", .dungeons = game::kDungeonGroupCWithoutChouhiAndFightIppatsu,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    Mask ObjConvertItem(ObjView, ObjExtView, GameAddress) override { return 0; }
    void ChangeHigi() override;

    // The hero level up to which level-ups were already counted.
    std::uint32_t lastLevel = 1;
};

}  // namespace hacks
