#pragma once

#include <string>

#include "hack/core/shared/shared_answers.h"
#include "hack/core/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusExtreme2".
class VeyraHackMonsterPlusExtreme2 : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches1_7_8_11.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_2_16; }
    // Floor-start tables, each in its own file.
    void Cds1MonsterStatus() override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;

protected:
    // The monster tables: the main one and that of dungeon type 16.
    void SetMonsterPopTable_();
    void SetMonsterPopTable16_();
};

}  // namespace hacks
