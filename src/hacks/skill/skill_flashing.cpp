#include "hacks/skill/skill_flashing.h"

namespace hacks {

void SkillFlashTable::Add(std::int32_t family, std::int32_t level, std::int32_t technique) {
    rows_.emplace((family & 0xFFFFFF) * 256 + level, technique);
}

void SkillFlashTable::Clear() { rows_.clear(); }

bool SkillFlashTable::Empty() const { return rows_.empty(); }

VeyraHackSkillFlashing::Mask VeyraHackSkillFlashing::ObjConvertVeyra(ObjView, ObjExtView, GameAddress) { return {}; }

VeyraHackSkillFlashing::Mask VeyraHackSkillFlashing::ObjConvertItem(ObjView, ObjExtView, GameAddress) { return {}; }

void VeyraHackSkillFlashing::Cds1Item() {}

void VeyraHackSkillFlashing::Cds1Map() {}

}  // namespace hacks
