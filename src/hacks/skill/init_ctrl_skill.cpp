/*
 * Turns a constant row list into the Skill category of the menu table; each open row has its own
 * close row, and the leaves name the hack classes.
 */
#include "hacks/skill/init_ctrl_skill.h"

#include "hacks/skill/skill_complete.h"
#include "hacks/skill/skill_flashing.h"
#include "hacks/skill/skill_master.h"
#include "hacks/skill/veyra_loid.h"

namespace hacks {

namespace {

// VeyraLoid follows the last subgroup's close, so it sits directly under the category; a missing
// close would nest it deeper.
constexpr hack::HackMenuRow kSkill[] = {
    hack::MenuOpen("Skill"),
    hack::MenuOpen("SkillComplete"),
    hack::MenuLeaf<VeyraHackSkillComplete>(),
    hack::MenuLeaf<VeyraHackSkillCompleteEasy>(),
    hack::MenuClose(),
    hack::MenuOpen("SkillMaster"),
    hack::MenuLeaf<VeyraHackSkillMaster>(),
    hack::MenuLeaf<VeyraHackSkillMasterEasy>(),
    hack::MenuLeaf<VeyraHackSkillMasterDaraku>(),
    hack::MenuClose(),
    hack::MenuOpen("SkillFlashing"),
    hack::MenuLeaf<VeyraHackSkillFlashing>(),
    hack::MenuLeaf<VeyraHackSkillFlashingHard>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackVeyraLoid>(),
    hack::MenuClose(),
};

}  // namespace

void InitCtrlSkill(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kSkill); }

}  // namespace hacks
