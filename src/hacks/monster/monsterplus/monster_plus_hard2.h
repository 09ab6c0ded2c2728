#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusHard2": MonsterPlusHard with
// sixteen monster rows of its own, more item replacements, extra seals on
// the goods of a floor's start and four trap kinds turned into kind 29.
class VeyraHackMonsterPlusHard2 : public hack::ProfiledHack<VeyraHackMonsterPlusHard2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterPlusHard2", .version = "1.0.2", .dungeons = game::kDungeonGroupC
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetTrapPopControlData() override;
};

}  // namespace hacks
