#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"
#include "hacks/monster/monsterplus/monster_plus_rules.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusHard": stronger monsters,
// some weapons, bracelets, scrolls and pots replaced when first seen, four
// trap kinds turned into others.
class VeyraHackMonsterPlusHard : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_4; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15To20_22_23_27To31_33.Has(type); }
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetTrapPopControlData() override;

    // What MonsterPlusHard2 builds on.
    static const monsterplus::MonsterTable& Table();
    static std::span<const monsterplus::KindChange> KindChanges();
};

}  // namespace hacks
