#pragma once

#include <span>

#include "hack/veyra_hack.h"
#include "hacks/common/strengthen_rows.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusHard": stronger monsters,
// some weapons, bracelets, scrolls and pots replaced when first seen, four
// trap kinds turned into others.
class VeyraHackMonsterPlusHard : public hack::ProfiledHack<VeyraHackMonsterPlusHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterPlusHard", .version = "1.0.4", .dungeons = game::kDungeonGroupC
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetTrapPopControlData() override;

    // What MonsterPlusHard2 builds on.
    static const hacks::MonsterTable& Table();
    static std::span<const hacks::KindChange> KindChanges();
};

}  // namespace hacks
