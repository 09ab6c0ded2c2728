#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hacks/monster/monsterplus/monster_plus.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusEasy": the monsters of
// MonsterPlus, and new weapons, shields, staffs and pots in the player's
// favour.
class VeyraHackMonsterPlusEasy : public VeyraHackMonsterPlus {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_3; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15To20_22_23_27To31_33.Has(type); }
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
