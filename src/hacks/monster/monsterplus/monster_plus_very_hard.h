#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"
#include "hacks/monster/monsterplus/monster_plus_rules.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusVeryHard": stronger monsters
// (a staff-carrying species gets new staffs), many items replaced when first
// seen, two monsters' drops, a monster family's staff kinds drawn anew each
// turn, and reweighted traps.
//
// Other hacks run its monster and drop rules on an object made for the call:
// both act on their arguments and on the object only.
class VeyraHackMonsterPlusVeryHard : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_6; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15To20_22_23_27To31_33.Has(type); }
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1MonsterStatus() override;
    void Cds3MonsterAttack() override;
    void SetTrapPopControlData() override;

    // What MonsterPlusVeryHard2 builds on.
    static const monsterplus::MonsterTable& Table();
};

}  // namespace hacks
