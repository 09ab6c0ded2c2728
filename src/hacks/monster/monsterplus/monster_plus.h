#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlus": every monster strengthened
// once by species and level.
class VeyraHackMonsterPlus : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_13; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15To20_22_23_27To31_33.Has(type); }
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
};

}  // namespace hacks
