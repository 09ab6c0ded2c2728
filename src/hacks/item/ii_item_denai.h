#pragma once

#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "IiItemDenai". Its own rules are not built yet.
class VeyraHackIiItemDenai : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_5; }
    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
    void Cds1MonsterStatus() override { hacks::ClearDropTypes181To183And286To288(monsterStatus); }
};

}  // namespace hacks
