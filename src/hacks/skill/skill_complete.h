/*
 * One hook sets the techniques at the start; the easy variant derives from that hack and brings a
 * profile of its own.
 */
#pragma once

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Skill" > "SkillComplete": the hero starts with every technique.
class VeyraHackSkillComplete : public hack::ProfiledHack<VeyraHackSkillComplete, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SkillComplete", .version = "1.0.7", .dungeons = {game::kDungeonChouhi}
    };

    void ChangeHigi() override { hacks::SetAllHigiAtStart(); }
};

// ChangeHigi is inherited, so editing it in the base changes this variant too.
class VeyraHackSkillCompleteEasy : public hack::ProfiledHack<VeyraHackSkillCompleteEasy, VeyraHackSkillComplete> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SkillCompleteEasy", .version = "1.0.1", .dungeons = {game::kDungeonChouhi}
    };
};

}  // namespace hacks
