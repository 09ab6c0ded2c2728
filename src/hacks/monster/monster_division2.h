#pragma once

// MonsterDivision2: MonsterDivision's dividing monsters, and item rules: a
// random +0 weapon and shield at the start of an adventure, one more seal
// slot on every weapon and shield, blessed grasses and scrolls of five kinds,
// fresh staff charges and pot sizes, the weed as the strength seed, a pot
// now and then a synthesis pot, and the pot monsters at pop number 4 or more.

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterDivision" > "MonsterDivision2".
class VeyraHackMonsterDivision2 : public hack::ProfiledHack<VeyraHackMonsterDivision2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterDivision2", .version = "1.0.1", .dungeons = {game::kDungeonUraHakuja}
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetMonsterPopControlData() override;
};

}  // namespace hacks
