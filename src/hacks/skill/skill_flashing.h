#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hack/shared_answers.h"
#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Which technique a monster family and level teaches: key (family & 0xFFFFFF)
// * 256 + level, technique id; equal keys keep the order they were added in.
using SkillFlashTable = std::multimap<std::int32_t, std::int32_t>;

// Menu "Skill" > "SkillFlashing". Their own rules are not built yet.
class VeyraHackSkillFlashing : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches5_7_8.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_3; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16.Has(type); }

    // The learned-technique messages.
    hack::VeyraHackSubWindowMessageControl messages;
    SkillFlashTable flashTable;
    // 1 once flashTable holds its rows.
    std::int32_t flashTableMode = 0;
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
};

class VeyraHackSkillFlashingHard : public VeyraHackSkillFlashing {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_7; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }

    SkillFlashTable hardFlashTable;
    // 2: hardFlashTable holds the rows of floors 66-99, 1: of other floors, 0: not built.
    std::int32_t hardFlashTableMode = 0;
    void Cds1House() override { housePop.WriteHouses(); }
};

}  // namespace hacks
