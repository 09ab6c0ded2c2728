#pragma once

#include <cstdint>
#include <string>

#include "hack/shared/object_hooks.h"
#include "hack/shared/pop_data_bodies.h"
#include "hack/shared/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Battle" > "AttackItem". Its own rules are not built yet.
class VeyraHackAttackItem : public hack::VeyraHack {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons15_16_23_27To29.Has(type); }
    void SetMonsterPopControlData() override { hack::SetMonsterPopDataPotMonstersAtLeast5(monsterPop); }
    int Network_GetAttackItemMode() const override { return hack::kAttackItemMode4; }
    std::uint16_t Network_GetAttackItemId() const override { return hack::kAttackPotKind; }
    Mask ObjConvertItem(ObjView obj, ObjExtView, GameAddress) override {
        return hack::RaiseNewWeaponSealCapacity(obj);
    }
};

}  // namespace hacks
