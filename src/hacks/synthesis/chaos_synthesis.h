#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Synthesis" > "ChaosSynthesis": almost every item gives seals in the
// synthesis pot and to the Perikans, named items pour seal sets into a
// weapon or shield, equal grasses and scrolls bless, different ones (and
// staffs) turn into a random one of their class; stronger third and fourth
// Perikans, descriptions for weapons and shields with their own abilities,
// and most pots out of the item tables.
class VeyraHackChaosSynthesis : public hack::ProfiledHack<VeyraHackChaosSynthesis, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{.name = "ChaosSynthesis",
                                                .version = "1.0.6",
                                                .dungeons = game::kDungeonGroupB,
                                                .tsuboMerge = game::TsuboMergeMode::kEmpty};

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
    void InitTokushuGouseiTable() override;
};

// The rows and entries, as InitTokushuGouseiTable fills them.
game::TokushuGouseiRows ChaosSynthesisRows();
game::TokushuGouseiEntries ChaosSynthesisEntries();

}  // namespace hacks
