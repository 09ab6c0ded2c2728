#pragma once

#include "hack/veyra_hack.h"
#include "hacks/common/strengthen_rows.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusVeryHard": stronger monsters
// (a staff-carrying species gets new staffs), many items replaced when first
// seen, two monsters' drops, a monster family's staff kinds drawn anew each
// turn, and reweighted traps.
//
// Other hacks run its monster and drop rules on an object made for the call:
// both act on their arguments and on the object only.
class VeyraHackMonsterPlusVeryHard
    : public hack::ProfiledHack<VeyraHackMonsterPlusVeryHard, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterPlusVeryHard", .version = "1.0.6", .dungeons = game::kDungeonGroupC
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1MonsterStatus() override;
    void Cds3MonsterAttack() override;
    void SetTrapPopControlData() override;

    // What MonsterPlusVeryHard2 builds on.
    static const hacks::MonsterTable& Table();
};

}  // namespace hacks
