#pragma once

#include <cstdint>
#include <map>

#include "hacks/common/floor_start_bodies.h"
#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Which technique a monster family and level teaches: key (family & 0xFFFFFF)
// * 256 + level, technique id; equal keys keep the order they were added in.
using SkillFlashTable = std::multimap<std::int32_t, std::int32_t>;

// Menu "Skill" > "SkillFlashing". Their own rules are not built yet.
class VeyraHackSkillFlashing : public hack::ProfiledHack<VeyraHackSkillFlashing, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SkillFlashing", .version = "1.0.3", .dungeons = game::kHakujaAndUraHakuja,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    // The learned-technique messages.
    hack::VeyraHackSubWindowMessageControl messages;
    SkillFlashTable flashTable;
    // 1 once flashTable holds its rows.
    std::int32_t flashTableMode = 0;
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
};

class VeyraHackSkillFlashingHard : public hack::ProfiledHack<VeyraHackSkillFlashingHard, VeyraHackSkillFlashing> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SkillFlashingHard", .version = "1.0.7", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40
    };

    SkillFlashTable hardFlashTable;
    // 2: hardFlashTable holds the rows of floors 66-99, 1: of other floors, 0: not built.
    std::int32_t hardFlashTableMode = 0;
    void Cds1House() override { housePop.WriteHouses(); }
};

}  // namespace hacks
