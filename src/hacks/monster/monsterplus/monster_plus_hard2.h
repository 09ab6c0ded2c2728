#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusHard2": MonsterPlusHard with
// sixteen monster rows of its own, more item replacements, extra seals on
// the goods of a floor's start and four trap kinds turned into kind 29.
class VeyraHackMonsterPlusHard2 : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_2; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15To20_22_23_27To31_33.Has(type); }
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetTrapPopControlData() override;
};

}  // namespace hacks
