#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "ShelfLife". Its own rules are not built yet.
class VeyraHackShelfLife : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_4; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16_23_27To29.Has(type); }
    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
    void Cds1Map() override { hacks::SetSecondCountPairTo10And11(); }
};

}  // namespace hacks
