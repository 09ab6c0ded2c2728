#pragma once

// The common base of the two ShareWeaponShield hacks: their shared answers
// and monster pop data.

#include <cstdint>
#include <string>

#include "hacks/common/pop_data_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

class VeyraHackShareWeaponShield : public hack::VeyraHackNormalHackBase {
public:
    bool UseSwitch(hack::HackSwitch n) const override { return hack::kSwitches7_8_11.Has(n); }
    std::string GetVersion() const override { return hack::kVersion1_0_2; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
    hack::VeyraHackNetwork::IsRemoveItemFunc Network_IsRemoveItem() const override {
        return hack::IsWeaponOrShieldKind;
    }
};

}  // namespace hacks
