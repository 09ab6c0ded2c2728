#pragma once

#include <string>

#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusExtremeInsane".
class VeyraHackMonsterPlusExtremeInsane : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    // Floor-start tables, each in its own file.
    void Cds1MonsterStatus() override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
    void InitTokushuGouseiTable() override;

protected:
    // The monster tables: the main one and that of dungeon type 16.
    void SetMonsterPopTable_();
    void SetMonsterPopTable16_();
};

}  // namespace hacks
