#pragma once

#include <cstdint>
#include <string>

#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Battle" > "AttackItem". Its own rules are not built yet.
class VeyraHackAttackItem : public hack::VeyraHack {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16_23_27To29.Has(type); }
    void SetMonsterPopControlData() override { hacks::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
    int Network_GetAttackItemMode() const override { return hack::kAttackItemMode4; }
    std::uint16_t Network_GetAttackItemId() const override { return hack::kAttackPotKind; }
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override {
        return hacks::RaiseNewWeaponSealCapacity(obj);
    }
};

}  // namespace hacks
