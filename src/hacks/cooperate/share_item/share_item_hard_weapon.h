#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/pop_data_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Cooperate" > "ShareItemHard" > "ShareItemHard-Weapon". Its own rules are not built yet.
class VeyraHackShareItemHardWeapon : public hack::VeyraHackNormalHackBase {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_1_4; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
};

}  // namespace hacks
